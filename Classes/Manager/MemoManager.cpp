#include "Manager/MemoManager.h"

#include "ember/Create.h"
#include "ember/Log.h"

MemoManager* MemoManager::getInstance() {
    static MemoManager* instance = [] {
        using Init = bool (BaseLayer::*)(ember::Color4B);
        auto* manager = ember::createWithInit<MemoManager>(static_cast<Init>(&BaseLayer::initWithColor),
                                                           ember::Color4B(0, 0, 0, 0));
        manager->retain();  // lives for the whole run
        return manager;
    }();
    return instance;
}

void MemoManager::show() {
    if (!enableFlg) return;
    // The memo pad is found on, or added to, the current scene layer once it is built.
    ember::log("MemoManager: the memo pad would open now; it is not built yet");
}

bool MemoManager::onTouchBegan(ember::Touch*) {
    return true;
}

/*
 * Keeps one memo pad for each scene layer. show() looks the pad up by name on the current layer,
 * and builds one only when enableFlg is set and none is found. The layer holds the pad through
 * addChild, while memoLayer is a weak reference that getMemoLayer() reads back.
 */
#include "Manager/MemoManager.h"

#include "Manager/SceneManager.h"
#include "Screens/MemoLayer.h"
#include "Screens/Scene.h"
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
    Vantor::Scene* layer = SceneManager::getInstance()->currentScene;
    if (!layer) {
        ember::log("MemoManager: no scene layer to open the memo pad on");
        return;
    }
    // Looked up before the enableFlg check, so even a refused call drops the pad of an earlier
    // scene from memoLayer.
    memoLayer.reset(layer->getChildByName<MemoLayer>(MemoLayer::NAME));
    if (!enableFlg) return;
    if (MemoLayer* memo = memoLayer.get()) {
        memo->show();
        return;
    }
    // One pad a game scene: it stays on the scene layer, with its drawings, until the scene goes.
    MemoLayer* memo = MemoLayer::create();
    if (!memo) return;
    memoLayer.reset(memo);
    layer->addChild(memo, MEMO_Z_ORDER);
}

MemoLayer* MemoManager::getMemoLayer() const {
    return memoLayer.get();
}

void MemoManager::close() {}

bool MemoManager::onTouchBegan(ember::Touch*) {
    return true;
}

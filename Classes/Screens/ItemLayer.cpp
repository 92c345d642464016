#include "Screens/ItemLayer.h"

#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/WeakRef.h"
#include "ember/Widget.h"

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kCallbackDelay = 1.0f;
constexpr float kRootNodeDelay = 0.5f;
}  // namespace

ItemLayer* ItemLayer::create() {
    return ember::createWith<ItemLayer>();
}

bool ItemLayer::init() {
    if (!ember::ImageView::init()) return false;
    setTouchEnabled(true);
    return true;
}

void ItemLayer::setWidgetEvent(ember::Widget* widget, const std::function<void(ember::Ref*)>& callback) {
    if (!widget) return;
    widget->addTapListener(callback);
}

void ItemLayer::changeTexture(const std::string& file, const std::function<void()>& callback) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    runAction(ember::Sequence::create({ember::FadeOut::create(kFadeSeconds),
                                       ember::CallFunc::create([this, file] { loadTexture(file); }),
                                       ember::FadeIn::create(kFadeSeconds)}));
    runAction(ember::Sequence::create(
        {ember::DelayTime::create(kCallbackDelay), ember::CallFunc::create([callback] {
             if (callback) callback();
             SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
             GameManager::getInstance()->endIgnoringInteractionEvents();
         })}));
}

void ItemLayer::setRootNode(ember::Node* node) {
    if (!node) return;
    node->setVisible(false);
    node->setPosition(ember::Vec2::ZERO);
    addChild(node);
    ember::WeakRef<ember::Node> shown(node);
    runAction(
        ember::Sequence::create({ember::DelayTime::create(kRootNodeDelay), ember::CallFunc::create([shown] {
                                     if (ember::Node* held = shown.get()) held->setVisible(true);
                                 })}));
}

/*
 * Runs a drag puzzle on two conditions: CONCENT_INPUT, completed by a child lock view, clears the
 * cover, and CONCENT is completed when the plug enters the socket window. touch() and touchMoved()
 * keep the latest point, and the plug's own listener moves the plug there and tests the window on
 * each move. A hit goes through connect() to a delayed close(); a release goes to cancel().
 */
#include "Objects/Concent.h"

#include <algorithm>

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/ConcentInput.h"
#include "Objects/DelayedCall.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr uint8_t kShown = 255;
// The plug is drawn below the finger and never right of this x.
constexpr float kBelowFinger = 50;
constexpr float kMaxX = 600;
// The socket window: the plug connects strictly inside it.
constexpr float kSocketLeft = 280;
constexpr float kSocketRight = 380;
constexpr float kSocketBottom = 430;
constexpr float kSocketTop = 480;

constexpr float kCableFade = 1.0f;
constexpr float kConnectBlock = 2.0f;
constexpr float kConnectVolume = 1.0f;
constexpr float kCloseDelay = 1.5f;
constexpr float kCloseBlock = 1.5f;
constexpr float kRemoveDelay = 1.0f;

constexpr float kCoverDelay = 0.5f;
constexpr float kCoverFade = 1.0f;
}  // namespace

Concent* Concent::create() {
    return ember::createWith<Concent>();
}

bool Concent::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    plug = parts().named(Name::CONCENT);
    cable = parts().named(Name::INPUT);
    cover = parts().named(Name::BTN);
    lock = parts().named(Name::OBJ);
    if (!hasParts()) {
        show();  // each missing part has been logged
        return true;
    }

    setWidgetEvent(lock, [this] { addChild(ConcentInput::create()); });
    const bool powered = isComplate(Type::CONCENT);
    const bool unlocked = isComplate(Type::CONCENT_INPUT);
    plug->setVisible(!powered);
    cable->setOpacity(powered ? kShown : 0);
    lock->setVisible(!unlocked);
    cover->setVisible(!unlocked);
    setupCable();
    // Only show() here: the cover's state is already set above, and the fade in loadLayer() is for
    // the return from the lock.
    show();
    return true;
}

void Concent::loadLayer() {
    if (!hasParts() || !isComplate(Type::CONCENT_INPUT)) return;
    lock->setVisible(false);
    cover->runAction(
        ember::Sequence::create({ember::DelayTime::create(kCoverDelay), ember::FadeOut::create(kCoverFade)}));
}

void Concent::touch(ember::Vec2 point) {
    // A finger at (650, 500) gives (600, 450): x is capped and y drops by 50. The finger must
    // therefore be between y 480 and 530 to bring the plug into the window.
    touchPoint = ember::Vec2(std::min(point.x, kMaxX), point.y - kBelowFinger);
}

void Concent::touchMoved(ember::Vec2 point) {
    touch(point);
}

void Concent::setupCable() {
    if (!plug) return;
    plug->addTouchEventListener([this](ember::Ref*, ember::Widget::TouchEventType type) { touchPlug(type); });
}

void Concent::touchPlug(ember::Widget::TouchEventType type) {
    using Event = ember::Widget::TouchEventType;
    if (!plug->isVisible()) return;
    switch (type) {
        case Event::BEGAN:
            plug->setOpacity(kShown);
            plug->setPosition(touchPoint);
            return;
        case Event::MOVED:
            plug->setPosition(touchPoint);
            // The test runs during the drag, so the plug connects without being released; once
            // CONCENT is complete, canInput() is false and further moves cannot connect again.
            if (canInput()) connect();
            return;
        case Event::ENDED:
        case Event::CANCELED:
            cancel();
            return;
    }
}

bool Concent::canInput() const {
    if (!plug) return false;
    const ember::Vec2 at = plug->getPosition();
    return at.x > kSocketLeft && at.x < kSocketRight && at.y > kSocketBottom && at.y < kSocketTop &&
           !isComplate(Type::CONCENT) && isComplate(Type::CONCENT_INPUT);
}

void Concent::connect() {
    if (!hasParts()) return;
    plug->setOpacity(0);
    cable->runAction(ember::FadeIn::create(kCableFade));
    // The pop is due 2.5 s after the connection: 1.5 s until close(), then its removal delay of 1
    // s. close() asks for its own block at 1.5 s, before this one of 2 s runs out.
    GameManager::getInstance()->beginIgnoringInteractionEvents(kConnectBlock);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, kConnectVolume);
    ProgressManager::getInstance()->complateCondition(Type::CONCENT);
    DelayedCall::after(*this, kCloseDelay, [this] { close(); });
}

void Concent::cancel() {
    if (plug) plug->setPosition(REST);
}

void Concent::close() {
    closeItself(kCloseBlock, nullptr, 0, kRemoveDelay);  // no sound of its own
}

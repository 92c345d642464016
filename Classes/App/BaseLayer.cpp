/*
 * Builds the coloured layer and its touch listener, and routes the listener's events to virtual
 * handlers. The create functions lead to initWithColor, which sets touchListener;
 * setSwallowTouches relies on that having succeeded.
 */
#include "App/BaseLayer.h"

#include "Manager/GameManager.h"
#include "ember/Create.h"
#include "ember/Dispatcher.h"
#include "ember/Stage.h"
#include "ember/Touch.h"
#include "ember/TouchListener.h"
#include "ember/Widget.h"

// The alias picks one overload: the header's using-declaration also brings in the base class's
// versions, so the bare name would not say which is meant.
BaseLayer* BaseLayer::create(ember::Color4B colour) {
    using Init = bool (BaseLayer::*)(ember::Color4B);
    return ember::createWithInit<BaseLayer>(static_cast<Init>(&BaseLayer::initWithColor), colour);
}

BaseLayer* BaseLayer::create() {
    return create(ember::Color4B(0, 0, 0, 0));
}

bool BaseLayer::initWithColor(ember::Color4B colour) {
    // A failed base initialisation returns before any listener exists, leaving touchListener null.
    if (!ember::ColorLayer::initWithColor(colour)) return false;
    touchListener = ember::TouchListener::create();
    touchListener->setSwallowTouches(true);
    // Bound to the virtual handlers, so subclasses' overrides receive the events.
    touchListener->onTouchBegan = [this](ember::Touch* t) { return onTouchBegan(t); };
    touchListener->onTouchMoved = [this](ember::Touch* t) { onTouchMoved(t); };
    touchListener->onTouchEnded = [this](ember::Touch* t) { onTouchEnded(t); };
    touchListener->onTouchCancelled = [this](ember::Touch* t) { onTouchCancelled(t); };
    ember::Stage::getInstance()->getDispatcher()->addListener(touchListener, this);
    return true;
}

bool BaseLayer::onTouchBegan(ember::Touch* touch) {
    return getBoundingBox().containsPoint(touch->getLocation());
}

void BaseLayer::setSwallowTouches(bool swallow) {
    touchListener->setSwallowTouches(swallow);
}

void BaseLayer::setWidgetEvent(ember::Widget* widget, const std::function<void(ember::Ref*)>& callback) {
    if (!widget) return;
    widget->addTapListener([callback](ember::Ref* sender) {
        // The flag is read at each tap, not at registration, so raising it also silences widgets
        // set up earlier.
        if (!GameManager::isTouch) callback(sender);
    });
}

// Empty defaults let a subclass override just the events it needs; the listener above calls the
// onTouch handlers, not these.
void BaseLayer::touch(ember::Vec2) {}

void BaseLayer::touchMoved(ember::Vec2) {}

void BaseLayer::touchEnded(ember::Vec2) {}

void BaseLayer::touchCanceled(ember::Vec2) {}

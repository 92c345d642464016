/*
 * Turns raw touches into BEGAN, MOVED, ENDED and CANCELED events for one callback. The listener
 * that init registers forwards each touch phase to its handler; an accepted start sets the hold,
 * and the later handlers do nothing unless holdsTouch() agrees. Ending, cancelling or disabling
 * the widget clears both hold and highlight.
 */
#include "ember/Widget.h"

#include "ember/Create.h"
#include "ember/Stage.h"
#include "ember/Touch.h"
#include "ember/TouchListener.h"

namespace ember {

Widget::Widget() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Widget::~Widget() {
    // The listener's lambdas capture a raw this, so it must leave the dispatcher before the widget
    // is gone. It is null if init failed early.
    if (listener_) Stage::getInstance()->getDispatcher()->removeListener(listener_.get());
}

Widget* Widget::create() {
    return createWith<Widget>();
}

bool Widget::init() {
    if (!Node::init()) return false;
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t) { return onWidgetTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t) { onWidgetTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t) { onWidgetTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t) { onWidgetTouchCancelled(t); };
    Stage::getInstance()->getDispatcher()->addListener(listener_.get(), this);
    return true;
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // Drops a touch in progress without firing CANCELED.
    if (!enabled) holding_ = highlighted_ = false;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) holding_ = highlighted_ = false;
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::canTakeTouchAt(Vec2 worldPoint) const {
    return touchEnabled_ && enabled_ && isVisibleInTree() && hitTest(worldPoint);
}

bool Widget::onWidgetTouchBegan(Touch* touch) {
    if (!canTakeTouchAt(touch->getLocation())) return false;
    holding_ = highlighted_ = true;
    beganPosition_ = touch->getLocation();
    fireEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onWidgetTouchMoved(Touch* touch) {
    if (!holdsTouch()) return;
    movePosition_ = touch->getLocation();
    // Sliding off removes the highlight but keeps the hold, so sliding back restores it.
    highlighted_ = hitTest(movePosition_);
    fireEvent(TouchEventType::MOVED);
}

void Widget::onWidgetTouchEnded(Touch* touch) {
    if (!holdsTouch()) return;
    // State is settled before the event fires, so the callback sees a widget already released.
    holding_ = false;
    endPosition_ = touch->getLocation();
    bool over = hitTest(endPosition_);
    highlighted_ = false;
    fireEvent(over ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onWidgetTouchCancelled(Touch*) {
    if (!holdsTouch()) return;
    holding_ = highlighted_ = false;
    fireEvent(TouchEventType::CANCELED);
}

void Widget::fireEvent(TouchEventType type) {
    if (!callback_) return;
    // Keeps the widget alive if the callback drops the last other reference to it.
    RefPtr<Widget> hold(this);
    TouchCallback callback = callback_;  // the call may replace the callback
    callback(this, type);
}

}  // namespace ember

/*
 * Turns one touch at a time into a tap, a long tap or a swipe. touchBegan records where and when
 * the touch started and schedules a repeating timer; after that, touchMoved may decide on a swipe
 * or _updateInTouch on a long tap, whichever comes first, and touchEnded reports a tap if neither
 * did. The member state leaves UNDECIDED at most once per touch, which keeps the gestures
 * exclusive, and stopTracking resets it for the next one.
 */
#include "Common/EventListenerGesture.h"

#include <cmath>
#include <new>

#include "ember/Log.h"
#include "ember/Scheduler.h"
#include "ember/Stage.h"
#include "ember/Touch.h"

namespace {
ember::Scheduler* scheduler() {
    return ember::Stage::getInstance()->getScheduler();
}
}  // namespace

EventListenerGesture* EventListenerGesture::create() {
    auto* listener = new (std::nothrow) EventListenerGesture();
    if (!listener) return nullptr;
    if (!listener->init()) {
        listener->release();
        return nullptr;
    }
    listener->autorelease();
    return listener;
}

EventListenerGesture::~EventListenerGesture() {
    // The scheduled callback captures this, so it must not outlive the listener.
    scheduler()->unschedule(TIMER_KEY, this);
}

bool EventListenerGesture::init() {
    if (!ember::TouchListener::init()) return false;
    // These handlers capture this, which is why clone goes through create, giving the copy
    // handlers of its own, and copies only callbacks and thresholds.
    onTouchBegan = [this](ember::Touch* touch) { return touchBegan(touch); };
    onTouchMoved = [this](ember::Touch* touch) { touchMoved(touch); };
    onTouchEnded = [this](ember::Touch* touch) { touchEnded(touch); };
    onTouchCancelled = [this](ember::Touch* touch) { touchCancelled(touch); };
    return true;
}

bool EventListenerGesture::checkAvailable() const {
    return EMBER_ASSERT(onTouchBegan != nullptr, "Invalid EventListenerGesture!");
}

EventListenerGesture* EventListenerGesture::clone() const {
    EventListenerGesture* copy = create();
    if (!copy) return nullptr;
    copy->onTap = onTap;
    copy->onLongTapBegan = onLongTapBegan;
    copy->onLongTapEnded = onLongTapEnded;
    copy->onSwipe = onSwipe;
    copy->longTapThreshold = longTapThreshold;
    copy->swipeThreshold = swipeThreshold;
    return copy;
}

void EventListenerGesture::setLongTapThreshouldSeconds(const float& seconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative values.
    if (!(seconds > 0)) {
        ember::log("%s : %s", "setLongTapThreshouldSeconds",
                   "EventListenerGesture::LongTapThreshouldTime can set over 0.0f!");
        return;
    }
    longTapThreshold = seconds;
}

void EventListenerGesture::setSwipeThreshouldDistance(const float& distance) {
    if (!(distance > 0)) {
        ember::log("%s : %s", "setSwipeThreshouldDistance",
                   "EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");
        return;
    }
    swipeThreshold = distance;
}

void EventListenerGesture::setClock(Clock replacement) {
    clock = std::move(replacement);
}

std::chrono::system_clock::time_point EventListenerGesture::now() {
    return clock ? clock() : std::chrono::system_clock::now();
}

bool EventListenerGesture::touchBegan(ember::Touch* touch) {
    // A second finger is refused while one is tracked, so the start point and time stay those of
    // the first.
    if (tracking) return false;
    tracking = true;
    startTime = now();
    // currentLocation is set as well, because a finger that never moves still reports it when a
    // long tap begins.
    startLocation = currentLocation = touch->getLocation();
    scheduler()->schedule([this](float dt) { _updateInTouch(dt); }, this, TIMER_INTERVAL, TIMER_KEY);
    return true;
}

void EventListenerGesture::touchMoved(ember::Touch* touch) {
    if (state != UNDECIDED) return;
    currentLocation = touch->getLocation();
    const SwipeDirection direction = swipeDirection();
    if (direction == SwipeDirection::NONE) return;
    // Set before the callback, so the gesture already counts as decided while the callback runs.
    state = SWIPED;
    if (onSwipe) onSwipe(direction);
}

EventListenerGesture::SwipeDirection EventListenerGesture::swipeDirection() const {
    const float dx = currentLocation.x - startLocation.x;
    const float dy = currentLocation.y - startLocation.y;
    // Whole points, so a diagonal with equal whole components counts as horizontal.
    const auto ax = static_cast<float>(static_cast<int>(std::fabs(dx)));
    const auto ay = static_cast<float>(static_cast<int>(std::fabs(dy)));
    // Example with a threshold of 10: dx = -12.7 and dy = 12.2 both become 12, so the result is
    // LEFT. The threshold has to be exceeded: 10.9 is cut to 10 and is no swipe, 11 is one.
    if (ax >= ay) {
        if (ax <= swipeThreshold) return SwipeDirection::NONE;
        return dx >= 0 ? SwipeDirection::RIGHT : SwipeDirection::LEFT;
    }
    if (ay <= swipeThreshold) return SwipeDirection::NONE;
    return dy >= 0 ? SwipeDirection::UP : SwipeDirection::DOWN;
}

void EventListenerGesture::_updateInTouch(float) {
    // The timer removes itself on the first tick after a decision, so a long tap is announced
    // once.
    if (state != UNDECIDED) {
        scheduler()->unschedule(TIMER_KEY, this);
        return;
    }
    const std::chrono::duration<float> held = now() - startTime;
    // Checked only on ticks, so the long tap begins at the first tick after the threshold has
    // passed, not at the exact moment.
    if (!(held.count() > longTapThreshold)) return;
    state = LONG_TAP;
    if (onLongTapBegan) onLongTapBegan(currentLocation);
}

void EventListenerGesture::touchEnded(ember::Touch* touch) {
    const ember::Vec2 movement = touch->getDelta();
    // A swipe matches neither branch, since it was reported while the finger was still moving.
    if (state == UNDECIDED) {
        if (onTap) onTap(movement);
    } else if (state == LONG_TAP) {
        if (onLongTapEnded) onLongTapEnded(movement);
    }
    stopTracking();
}

void EventListenerGesture::touchCancelled(ember::Touch*) {
    // A cancelled touch is not a tap, so it only resets the tracking.
    stopTracking();
}

void EventListenerGesture::stopTracking() {
    // The timer is still running here if the touch ended undecided, as every tap does.
    scheduler()->unschedule(TIMER_KEY, this);
    state = UNDECIDED;
    tracking = false;
}

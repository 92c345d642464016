#pragma once

#include <chrono>
#include <functional>

#include "ember/TouchListener.h"
#include "ember/Types.h"

namespace ember {
class Touch;
}

/// A one-touch listener that tells a tap, a long tap and a swipe apart. Register it with the
/// dispatcher like any touch listener; it follows one touch at a time and reports each touch as
/// exactly one of the three (a long tap twice: when it is recognised and when it is released).
class EventListenerGesture : public ember::TouchListener {
public:
    /// The direction of a swipe; NONE is never reported.
    enum class SwipeDirection { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };
    /// Where "now" comes from for the long tap.
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// The key of the long-tap timer on the engine scheduler (target: the listener).
    static constexpr const char* TIMER_KEY = "EventListenerGesture::_updateInTouch";
    /// Seconds between two looks at a held touch.
    static constexpr float TIMER_INTERVAL = 0.05f;

    /// A new listener, or nullptr when memory runs out or the initialisation fails.
    static EventListenerGesture* create();
    /// Stops the long-tap timer of a touch still followed.
    ~EventListenerGesture() override;
    /// The engine listener's initialisation, then the four touch callbacks.
    bool init() override;
    /// False, after the assertion log, when the touch-began callback was taken away.
    bool checkAvailable() const override;
    /// A new listener with the same four gesture callbacks and both thresholds; it follows no touch.
    EventListenerGesture* clone() const override;

    /// Thresholds take only values above 0; another value is logged and the old one kept.
    void setLongTapThreshouldSeconds(const float& seconds);
    void setSwipeThreshouldDistance(const float& distance);
    float getLongTapThreshouldSeconds() const { return longTapThreshold; }
    float getSwipeThreshouldDistance() const { return swipeThreshold; }

    /// The timer step: once the touch has been held past the long-tap threshold, reports the
    /// long tap; stops itself once the touch is decided.
    void _updateInTouch(float dt);

    /// A touch that ended undecided; gets the touch's last movement.
    std::function<void(ember::Vec2)> onTap;
    /// A touch held past the threshold; gets the touch's last seen location.
    std::function<void(ember::Vec2)> onLongTapBegan;
    /// The release of a long tap; gets the touch's last movement.
    std::function<void(ember::Vec2)> onLongTapEnded;
    /// A touch that moved past the swipe threshold; at most once a touch.
    std::function<void(SwipeDirection)> onSwipe;

    /// Replaces the clock of every listener; an empty one brings back the system's.
    static void setClock(Clock replacement);

private:
    enum State { UNDECIDED = 0, LONG_TAP = 2, SWIPED = 3 };

    EventListenerGesture() = default;

    bool touchBegan(ember::Touch* touch);
    void touchMoved(ember::Touch* touch);
    void touchEnded(ember::Touch* touch);
    void touchCancelled(ember::Touch* touch);
    /// The direction the movement from the start goes past the threshold in, or NONE.
    SwipeDirection swipeDirection() const;
    /// Stops the timer and forgets the touch.
    void stopTracking();
    static std::chrono::system_clock::time_point now();

    float longTapThreshold = 0.1f;
    float swipeThreshold = 10.0f;
    std::chrono::system_clock::time_point startTime;
    /// A second time point beside the start time; nothing reads or writes it.
    std::chrono::system_clock::time_point secondTime;
    ember::Vec2 startLocation;
    ember::Vec2 currentLocation;
    State state = UNDECIDED;
    bool tracking = false;

    static inline Clock clock;
};

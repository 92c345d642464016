#pragma once

#include <functional>

#include "ember/Node.h"
#include "ember/RefPtr.h"

namespace ember {

class Touch;
class TouchListener;

/// A node that can take touches. It claims (and swallows) a touch that begins inside its
/// (0, 0, w, h) when it is touch-enabled, enabled, and it and every ancestor are visible;
/// opacity is ignored. Widgets made in code start untouchable. Anchor (0.5, 0.5) by default.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref*, TouchEventType)>;

    Widget();
    ~Widget() override;

    static Widget* create();
    bool init() override;

    /// Whether the widget takes touches; switching it off mid-touch stops further events.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// A second switch that must also be on (true by default).
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// The one touch-event callback; setting it again replaces the old one.
    void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }
    /// Sets the callback to one that runs tap only for ENDED: a touch released over the widget.
    void addTapListener(std::function<void(Ref*)> tap) {
        addTouchEventListener([tap = std::move(tap)](Ref* sender, TouchEventType type) {
            if (type == TouchEventType::ENDED) tap(sender);
        });
    }
    /// True while the current touch is over the widget.
    bool isHighlighted() const { return highlighted_; }
    /// Whether a world point lies inside (0, 0, w, h) of the widget's own space, edges included.
    bool hitTest(Vec2 worldPoint) const;
    /// Whether the widget would claim a touch beginning at the point now.
    bool canTakeTouchAt(Vec2 worldPoint) const;

    Vec2 getTouchBeganPosition() const { return beganPosition_; }
    Vec2 getTouchMovePosition() const { return movePosition_; }
    Vec2 getTouchEndPosition() const { return endPosition_; }
    /// The widget's own touch listener.
    TouchListener* getTouchListener() const { return listener_.get(); }

protected:
    /// Touch phases; subclasses may extend them and call the base.
    virtual bool onWidgetTouchBegan(Touch* touch);
    virtual void onWidgetTouchMoved(Touch* touch);
    virtual void onWidgetTouchEnded(Touch* touch);
    virtual void onWidgetTouchCancelled(Touch* touch);
    /// Reports an event to the callback (the widget stays alive during the call).
    void fireEvent(TouchEventType type);
    /// True while the widget holds the current touch and still takes touches.
    bool holdsTouch() const { return holding_ && touchEnabled_ && enabled_; }

private:
    RefPtr<TouchListener> listener_;
    TouchCallback callback_;
    Vec2 beganPosition_;
    Vec2 movePosition_;
    Vec2 endPosition_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool holding_ = false;
};

}  // namespace ember

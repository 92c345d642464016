#pragma once

#include <functional>

#include "ember/ColorLayer.h"

namespace ember {
class TouchListener;
class Widget;
}  // namespace ember

/// The layer every popup, overlay, mini-game and close-up derives from: a coloured layer that
/// swallows the touches inside its bounding box, so whatever lies beneath cannot be touched.
class BaseLayer : public ember::ColorLayer {
public:
    static BaseLayer* create(ember::Color4B colour);
    /// Fully transparent black.
    static BaseLayer* create();

    /// Initialises the coloured layer and registers the swallowing one-touch listener.
    bool initWithColor(ember::Color4B colour) override;
    using ember::ColorLayer::initWithColor;

    /// Claims the touch when its world location lies in the bounding box (parent space, as is).
    bool onTouchBegan(ember::Touch* touch) override;
    void setSwallowTouches(bool swallow);
    /// Runs the callback when a touch that began on the widget ends on it, unless
    /// GameManager::isTouch is raised; the other events do nothing.
    void setWidgetEvent(ember::Widget* widget, const std::function<void(ember::Ref*)>& callback);

    /// Touch points in world coordinates, handed down by the game scene or the game host.
    virtual void touch(ember::Vec2 point);
    virtual void touchMoved(ember::Vec2 point);
    virtual void touchEnded(ember::Vec2 point);
    virtual void touchCanceled(ember::Vec2 point);

protected:
    ember::TouchListener* touchListener = nullptr;
};

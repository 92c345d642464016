#pragma once

#include <functional>

#include "App/BaseLayer.h"
#include "ember/RefVector.h"
#include "ember/Widget.h"

/// The base of the room and of every close-up: a transparent layer with views of which one is
/// shown at a time. It pushes itself onto the game scene's layer stack when it opens, and the
/// game scene pops it through close().
class ObjectLayer : public BaseLayer {
public:
    /// The turn of switchThePoint: the footer's right button passes RIGHT, its left LEFT.
    enum class Direction { RIGHT = 1, LEFT = 3 };

    /// A layer over the rectangle (parent space); nullptr when the layer base fails.
    static ObjectLayer* create(const ember::Rect& rect);
    /// The opening: places the layer, pushes it onto the game scene when that is the current
    /// scene layer, and blocks input with GameManager::isTouch raised for `duration`.
    virtual bool initWithRect(const ember::Rect& rect);

    /// Fades the current view in over `duration`, input blocked meanwhile.
    void show();
    /// Turns to the neighbouring view in 0.2 s, input blocked meanwhile; currentIndex names the
    /// new view at once.
    virtual void switchThePoint(Direction direction);
    /// Redraws the layer from the game state; nothing to draw here.
    virtual void loadLayer();
    /// The closing fade over `duration`, then done (which the game scene uses to pop the layer).
    virtual void close(std::function<void()> done);

    int getCurrentIndex() const { return currentIndex; }
    const ember::RefVector<ember::Widget>& getViews() const { return views; }

protected:
    /// The view at currentIndex, or nullptr for a layer without views.
    ember::Widget* currentView() const;

    /// Fade time of show() and close(), and how long the opening blocks input.
    float duration = 0.01f;
    /// Free for subclasses (settle timers, frames); close() sets it far below zero.
    float counter = 0;
    int currentIndex = 0;
    ember::RefVector<ember::Widget> views;

private:
    /// Shows exactly the view at currentIndex.
    void showCurrentViewOnly();
};

#pragma once

#include "ember/Node.h"

namespace ember {

class Touch;

/// A node of the design size (640 x 1136) positioned by its lower-left corner, with four
/// virtual touch handlers a one-touch listener can be bound to. Opacity does not cascade.
class Layer : public Node {
public:
    Layer();

    static Layer* create();
    bool init() override;

    /// Touch handlers, empty by default; began returns whether the touch is claimed.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
};

}  // namespace ember

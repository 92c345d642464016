#pragma once

#include <functional>

#include "ember/Ref.h"

namespace ember {

class Node;
class Touch;

/// A one-touch listener bound to a node ("scene-graph priority"). A began that returns true
/// claims the touch; a swallowing claim stops the began from going further.
class TouchListener : public Ref {
public:
    static TouchListener* create();
    /// Init hook for subclasses.
    virtual bool init();
    /// Whether the dispatcher may accept the listener (it needs a began callback).
    virtual bool checkAvailable() const;
    /// A copy with the same callbacks and swallow flag, not registered.
    virtual TouchListener* clone() const;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    /// A disabled listener is skipped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The node it is registered for, or nullptr when not registered.
    Node* getNode() const { return node_; }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

private:
    friend class Dispatcher;

    bool swallow_ = false;
    bool enabled_ = true;
    Node* node_ = nullptr;
};

}  // namespace ember

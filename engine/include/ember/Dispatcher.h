#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ember/RefPtr.h"
#include "ember/Types.h"

namespace ember {

class ContactListener;
class Node;
class PhysicsContact;
class Touch;
class TouchListener;

/// Delivers the single touch to one-touch listeners and contacts to contact listeners.
/// A listener is active only while its node is running. Each began orders the listeners afresh:
/// higher global depth first, then the node drawn last first. Moves, the end and a cancel go
/// only to the claimers of the touch, in claim order.
class Dispatcher {
public:
    Dispatcher();
    virtual ~Dispatcher();

    /// Registers a touch listener for a node (retains the listener).
    void addListener(TouchListener* listener, Node* node);
    /// Registers a contact listener for a scene (retains the listener).
    void addContactListener(ContactListener* listener, Node* scene);
    /// Unregisters; harmless when not registered.
    void removeListener(TouchListener* listener);
    void removeContactListener(ContactListener* listener);
    /// Unregisters every touch and contact listener of the node.
    void removeListenersForNode(Node* node);
    /// Number of registered touch listeners.
    size_t getListenerCount() const { return listeners_.size(); }

    /// Touch input (between frames). A began while a touch is active is ignored.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    /// Forgets the touch and its claims without telling anyone.
    void dropTouch();
    bool isTouchActive() const { return touchActive_; }
    /// The touch object (valid during and between events).
    Touch* getTouch() const { return touch_.get(); }
    /// The nodes whose listeners claimed the touch in progress, in claim order (none between
    /// touches): who takes the touch.
    std::vector<Node*> getClaimingNodes() const;

    /// Raises a contact-begin on the contact listeners of running scenes; returns the AND of answers.
    bool dispatchContactBegin(PhysicsContact& contact);

    /// Unregisters everything and forgets the touch.
    void clear();

private:
    enum class Phase { MOVED, ENDED, CANCELLED };

    std::vector<RefPtr<TouchListener>> orderedListeners();
    static void numberInDrawOrder(Node* node, uint32_t& counter);
    void deliver(Phase phase);
    void finishTouch();
    static bool isActive(const TouchListener* listener);

    std::vector<TouchListener*> listeners_;
    std::vector<ContactListener*> contactListeners_;
    std::vector<RefPtr<TouchListener>> claims_;
    RefPtr<Touch> touch_;
    uint64_t touchSerial_ = 0;  // changes whenever the touch in progress is dropped or replaced
    bool touchActive_ = false;
};

}  // namespace ember

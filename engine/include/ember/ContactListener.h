#pragma once

#include <functional>

#include "ember/Ref.h"

namespace ember {

class Node;
class PhysicsContact;

/// A physics contact listener registered for a scene; active while that scene runs.
class ContactListener : public Ref {
public:
    static ContactListener* create();
    virtual bool init();

    /// Called when a contact begins; returns whether to go on with it.
    std::function<bool(PhysicsContact&)> onContactBegin;

    /// The node it is registered for, or nullptr.
    Node* getNode() const { return node_; }

private:
    friend class Dispatcher;
    Node* node_ = nullptr;
};

}  // namespace ember

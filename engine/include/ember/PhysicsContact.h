#pragma once

namespace ember {

class PhysicsBody;

/// A contact between two bodies, handed to contact listeners.
class PhysicsContact {
public:
    PhysicsContact(PhysicsBody* a, PhysicsBody* b) : bodyA_(a), bodyB_(b) {}
    virtual ~PhysicsContact() = default;

    /// The bodies; either may be nullptr for a contact raised by a test.
    PhysicsBody* getBodyA() const { return bodyA_; }
    PhysicsBody* getBodyB() const { return bodyB_; }

private:
    PhysicsBody* bodyA_;
    PhysicsBody* bodyB_;
};

}  // namespace ember

/*
 * Keeps a list of bodies and, at each step, moves the nodes of the dynamic ones. A body's pointer
 * to its world and the world's list change together, so adding, removing and destroying the world
 * each update both sides.
 */
#include "ember/PhysicsWorld.h"

#include <algorithm>

#include "ember/Node.h"
#include "ember/PhysicsBody.h"

namespace ember {

PhysicsWorld::~PhysicsWorld() {
    for (PhysicsBody* body : bodies_)
        body->world_ = nullptr;
}

void PhysicsWorld::addBody(PhysicsBody* body) {
    if (!body || body->world_ == this) return;
    // Leaving the old world first keeps a body in one list, so two worlds never step it.
    if (body->world_) body->world_->removeBody(body);
    body->world_ = this;
    bodies_.push_back(body);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    auto it = std::find(bodies_.begin(), bodies_.end(), body);
    if (it == bodies_.end()) return;
    bodies_.erase(it);
    body->world_ = nullptr;
}

void PhysicsWorld::step(float dt) {
    // Speed scales time: a dt of 0.02 at speed 0.5 steps by 0.01, and speed 0 freezes the world.
    const float h = dt * speed_;
    if (h == 0) return;
    for (PhysicsBody* body : bodies_) {
        Node* node = body->getNode();
        if (!node || !body->isDynamic()) continue;
        // The node's position is the truth between steps: code may have moved it.
        Node* parent = node->getParent();
        body->position_ = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
        if (!body->integrate(gravity_, h)) continue;
        // Integration runs in world coordinates, so the result goes back into the parent's space.
        node->setPosition(parent ? parent->convertToNodeSpace(body->position_) : body->position_);
    }
}

}  // namespace ember

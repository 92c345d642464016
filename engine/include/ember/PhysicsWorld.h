#pragma once

#include <vector>

#include "ember/Types.h"

namespace ember {

class PhysicsBody;

/// The physics world of one scene: gravity and speed, stepped once a frame while the scene
/// runs. It holds the bodies of the running nodes of its scene; each node follows its body.
class PhysicsWorld {
public:
    PhysicsWorld() = default;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    virtual ~PhysicsWorld();

    /// Gravity in points per second squared; default (0, 0).
    Vec2 getGravity() const { return gravity_; }
    void setGravity(Vec2 gravity) { gravity_ = gravity; }
    /// Simulation speed factor; default 1.
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    /// Steps every body by dt * speed seconds (semi-implicit Euler), then moves its node.
    void step(float dt);

    /// Bodies currently in the world, in order of arrival.
    const std::vector<PhysicsBody*>& getBodies() const { return bodies_; }
    /// Called as body nodes enter and leave the running scene.
    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);

private:
    Vec2 gravity_;
    float speed_ = 1;
    std::vector<PhysicsBody*> bodies_;
};

}  // namespace ember

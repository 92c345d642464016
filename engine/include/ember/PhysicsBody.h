#pragma once

#include <cstdint>
#include <limits>

#include "ember/Ref.h"
#include "ember/Types.h"

namespace ember {

class Node;
class PhysicsWorld;

/// Density, restitution and friction of a body's shape.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;

    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float d, float r, float f) : density(d), restitution(r), friction(f) {}
};

/// A body with a stored circle shape. It moves in world space when its node is in a running
/// scene with a physics world; no collisions are detected.
class PhysicsBody : public Ref {
public:
    /// A circle body of the radius, material and offset from the node's anchor.
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PhysicsMaterial(),
                                     Vec2 offset = Vec2());

    float getRadius() const { return radius_; }
    Vec2 getOffset() const { return offset_; }
    const PhysicsMaterial& getMaterial() const { return material_; }

    bool isDynamic() const { return dynamic_; }
    void setDynamic(bool dynamic) { dynamic_ = dynamic; }
    float getMass() const { return mass_; }
    void setMass(float mass) { mass_ = mass; }
    float getMoment() const { return moment_; }
    void setMoment(float moment) { moment_ = moment; }
    bool isRotationEnabled() const { return rotationEnabled_; }
    void setRotationEnable(bool enable) { rotationEnabled_ = enable; }
    /// Largest speed the integration allows (default: none).
    float getVelocityLimit() const { return velocityLimit_; }
    void setVelocityLimit(float limit) { velocityLimit_ = limit; }
    bool isGravityEnabled() const { return gravityEnabled_; }
    void setGravityEnable(bool enable) { gravityEnabled_ = enable; }

    uint32_t getCategoryBitmask() const { return categoryBitmask_; }
    void setCategoryBitmask(uint32_t mask) { categoryBitmask_ = mask; }
    uint32_t getCollisionBitmask() const { return collisionBitmask_; }
    void setCollisionBitmask(uint32_t mask) { collisionBitmask_ = mask; }
    uint32_t getContactTestBitmask() const { return contactTestBitmask_; }
    void setContactTestBitmask(uint32_t mask) { contactTestBitmask_ = mask; }

    Vec2 getVelocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }

    /// The node it is attached to, or nullptr.
    Node* getNode() const { return node_; }

    /// The world it is in while its node runs, or nullptr.
    PhysicsWorld* getWorld() const { return world_; }

    /// World-space position of the node's anchor (synced from the node before each step).
    Vec2 getPosition() const { return position_; }
    /// One semi-implicit step of dt seconds under gravity; returns whether it moved.
    bool integrate(Vec2 gravity, float dt);

private:
    friend class Node;
    friend class PhysicsWorld;

    float radius_ = 0;
    Vec2 offset_;
    PhysicsMaterial material_;
    bool dynamic_ = true;
    float mass_ = 1;
    float moment_ = 1;
    bool rotationEnabled_ = true;
    float velocityLimit_ = std::numeric_limits<float>::infinity();
    bool gravityEnabled_ = true;
    uint32_t categoryBitmask_ = 0xFFFFFFFFu;
    uint32_t collisionBitmask_ = 0xFFFFFFFFu;
    uint32_t contactTestBitmask_ = 0;
    Vec2 velocity_;
    Vec2 position_;
    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace ember

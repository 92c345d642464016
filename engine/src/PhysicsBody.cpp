/*
 * Advances one body by a time step: gravity changes the velocity, the limit caps it, and the
 * position follows the new velocity.
 */
#include "ember/PhysicsBody.h"

namespace ember {

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
    auto* body = new PhysicsBody();
    body->radius_ = radius;
    body->material_ = material;
    body->offset_ = offset;
    body->autorelease();
    return body;
}

bool PhysicsBody::integrate(Vec2 gravity, float dt) {
    if (gravityEnabled_) velocity_ += gravity * dt;
    float speed = velocity_.length();
    // Both parts shrink by one factor, which keeps the direction: under a limit of 100, (300, 400)
    // has length 500 and becomes (60, 80).
    if (speed > velocityLimit_ && speed > 0) velocity_ = velocity_ * (velocityLimit_ / speed);
    if (velocity_ == Vec2::ZERO) return false;
    position_ += velocity_ * dt;
    return true;
}

}  // namespace ember

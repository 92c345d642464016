#pragma once

#include <memory>

#include "ember/Node.h"

namespace ember {

class PhysicsWorld;

/// The root of a tree the stage can run; positioned by its lower-left corner, design size.
class Scene : public Node {
public:
    Scene();
    ~Scene() override;

    /// A plain scene.
    static Scene* create();
    /// A scene that owns a physics world (gravity (0, 0), speed 1).
    static Scene* createWithPhysics();

    bool init() override;
    virtual bool initWithPhysics();

    /// The physics world, or nullptr for a plain scene.
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_.get(); }

private:
    std::unique_ptr<PhysicsWorld> physicsWorld_;
};

}  // namespace ember

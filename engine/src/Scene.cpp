/*
 * Sets up a root node as large as the stage's window, with a physics world when asked for one.
 */
#include "ember/Scene.h"

#include "ember/Create.h"
#include "ember/PhysicsWorld.h"
#include "ember/Stage.h"

namespace ember {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
}

Scene::~Scene() = default;

Scene* Scene::create() {
    return createWith<Scene>();
}

Scene* Scene::createWithPhysics() {
    return createWithInit<Scene>(&Scene::initWithPhysics);
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Stage::getInstance()->getWinSize());
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) return false;
    // Made only after the plain setup succeeds; create() does not come through here.
    physicsWorld_ = std::make_unique<PhysicsWorld>();
    return true;
}

}  // namespace ember

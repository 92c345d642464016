/*
 * Gives scene layers their shared plumbing: loading a scene file, reporting parts it lacks, wiring
 * taps and running delayed calls. The touch hooks do nothing until a subclass overrides them. On
 * destruction a layer clears the scene manager's pointers if it is still the current one.
 */
#include "Screens/Scene.h"

#include "Manager/SceneManager.h"
#include "ember/Actions.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/Widget.h"

namespace Vantor {

Scene::~Scene() {
    auto* manager = SceneManager::getInstance();
    // Another scene may already have become current, and its pointers must survive the end of this
    // one.
    if (manager->currentScene != this) return;
    manager->currentScene = nullptr;
    manager->physicsScene = nullptr;
}

bool Scene::init() {
    return ember::Node::init();
}

ember::Node* Scene::loadSceneFile(const std::string& fileName) {
    // Kept before loading so that logMissingPart() can name the file later.
    sceneFile = fileName;
    ember::Node* root = ember::SceneReader::load(fileName);
    if (!root) {
        ember::log("scene: %s could not be loaded; the screen stays empty", fileName.c_str());
        return nullptr;
    }
    addChild(root);
    return root;
}

void Scene::logMissingPart(std::string_view name) const {
    // Copied because a string_view need not end in a null character, which %s requires.
    const std::string part(name);
    ember::log("scene: %s has no \"%s\"; left out", sceneFile.c_str(), part.c_str());
}

void Scene::setWidgetEvent(ember::Widget* widget, std::function<void(ember::Ref*)> callback) {
    if (!widget) return;
    widget->addTapListener(std::move(callback));
}

void Scene::runDelayed(float seconds, std::function<void()> fn) {
    runAction(
        ember::Sequence::create({ember::DelayTime::create(seconds), ember::CallFunc::create(std::move(fn))}));
}

void Scene::touch(ember::Vec2) {}

void Scene::touchMoved(ember::Vec2) {}

void Scene::touchEnded(ember::Vec2) {}

void Scene::touch(ember::Vec2, int) {}

void Scene::touchMoved(ember::Vec2, int) {}

void Scene::touchEnded(ember::Vec2, int) {}

}  // namespace Vantor

#include "Screens/Scene.h"

#include "ember/Log.h"
#include "ember/SceneReader.h"

namespace Vantor {

bool Scene::init() {
    return ember::Node::init();
}

ember::Node* Scene::loadSceneFile(const std::string& fileName) {
    ember::Node* root = ember::SceneReader::load(fileName);
    if (!root) {
        ember::log("scene: %s could not be loaded; the screen stays empty", fileName.c_str());
        return nullptr;
    }
    addChild(root);
    return root;
}

void Scene::touch(ember::Vec2) {}

void Scene::touchMoved(ember::Vec2) {}

void Scene::touchEnded(ember::Vec2) {}

void Scene::touch(ember::Vec2, int) {}

void Scene::touchMoved(ember::Vec2, int) {}

void Scene::touchEnded(ember::Vec2, int) {}

}  // namespace Vantor

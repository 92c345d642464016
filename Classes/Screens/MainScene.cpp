/*
 * Puts a layer into a fresh scene; when the layer cannot be created, createScene() still returns
 * the scene, only without a child.
 */
#include "Screens/MainScene.h"

#include "ember/Create.h"
#include "ember/Scene.h"
#include "ember/SceneReader.h"

ember::Scene* MainScene::createScene() {
    auto* scene = ember::Scene::create();
    if (auto* layer = create()) scene->addChild(layer);
    return scene;
}

MainScene* MainScene::create() {
    return ember::createWith<MainScene>();
}

bool MainScene::init() {
    if (!ember::Layer::init()) return false;
    if (ember::Node* root = ember::SceneReader::load(LAYER_NAME)) addChild(root);
    return true;
}

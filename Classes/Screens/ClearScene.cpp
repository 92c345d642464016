#include "Screens/ClearScene.h"

#include "Data/Constants.h"
#include "ember/Create.h"

ClearScene* ClearScene::create() {
    return ember::createWith<ClearScene>();
}

bool ClearScene::init() {
    if (!Vantor::Scene::init()) return false;
    loadSceneFile(Constants::ClearScene::NAME);
    return true;
}

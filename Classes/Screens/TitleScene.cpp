#include "Screens/TitleScene.h"

#include "Data/Constants.h"
#include "ember/Create.h"

TitleScene* TitleScene::create() {
    return ember::createWith<TitleScene>();
}

bool TitleScene::init() {
    if (!Vantor::Scene::init()) return false;
    loadSceneFile(Constants::TitleScene::NAME);
    return true;
}

#include "Screens/SplashScene.h"

#include "Data/Constants.h"
#include "ember/Create.h"

SplashScene* SplashScene::create() {
    return ember::createWith<SplashScene>();
}

bool SplashScene::init() {
    if (!Vantor::Scene::init()) return false;
    loadSceneFile(Constants::SplashScene::NAME);
    return true;
}

#include "Screens/CreditScene.h"

#include "Data/Constants.h"
#include "ember/Create.h"

CreditScene* CreditScene::create() {
    return ember::createWith<CreditScene>();
}

bool CreditScene::init() {
    if (!Vantor::Scene::init()) return false;
    loadSceneFile(Constants::CreditScene::NAME);
    return true;
}

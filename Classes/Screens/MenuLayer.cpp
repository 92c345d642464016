#include "Screens/MenuLayer.h"

#include "Data/Constants.h"
#include "Manager/GameManager.h"
#include "ember/Create.h"
#include "ember/SceneReader.h"

MenuLayer* MenuLayer::create() {
    return ember::createWith<MenuLayer>();
}

MenuLayer::MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(true);
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(false);
}

bool MenuLayer::init() {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    if (ember::Node* root = ember::SceneReader::load(Constants::MenuLayer::NAME)) addChild(root);
    return true;
}

#include "Screens/ItemListLayer.h"

#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Manager/ProgressManager.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"

ItemListLayer* ItemListLayer::create() {
    return ember::createWith<ItemListLayer>();
}

bool ItemListLayer::init() {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    ember::Node* root = ember::SceneReader::load(Constants::ItemListLayer::NAME);
    if (!root) return true;  // the reader has logged the file
    ember::Node* bar = root->getChildByName(Constants::ItemListLayer::ITEMLIST);
    if (bar) {
        setContentSize(bar->getContentSize());
    } else {
        ember::log("ItemListLayer: %s has no \"%s\"", Constants::ItemListLayer::NAME,
                   Constants::ItemListLayer::ITEMLIST);
    }
    // The border marks the bar until the first escape.
    if (ember::Node* border = root->findDescendantByName(Constants::ItemListLayer::BORDER)) {
        using Type = ProgressManager::ConditionType;
        border->setVisible(!ProgressManager::getInstance()->getCondition(Type::GAME_CLEAR)->isComplate());
    }
    addChild(root);
    return true;
}

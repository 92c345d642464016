#include "Screens/HintViewLayer.h"

#include "Data/Constants.h"
#include "Data/Hint.h"
#include "Manager/GameManager.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/TextWidget.h"

HintViewLayer* HintViewLayer::create(Hint* hint) {
    return ember::createWithInit<HintViewLayer>(&HintViewLayer::initWithHint, hint);
}

HintViewLayer::HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(true);
}

HintViewLayer::~HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(false);
}

bool HintViewLayer::initWithHint(Hint* hint) {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    ember::Node* root = ember::SceneReader::load(Constants::HintViewLayer::NAME);
    if (!root) return true;  // the reader has logged the file
    setContentSize(root->getContentSize());
    addChild(root);
    auto* text = dynamic_cast<ember::TextWidget*>(root->findDescendantByName(Constants::HintViewLayer::TEXT));
    if (text && hint) {
        text->setString(hint->getHintText());
    } else {
        ember::log("HintViewLayer: no text node \"%s\" or no hint", Constants::HintViewLayer::TEXT);
    }
    return true;
}

#include "Screens/BonusListLayer.h"

#include <string>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Data/CsvConstants.h"
#include "Data/Item.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"

namespace {
constexpr int kFirstBonusItem = 1101;
constexpr float kCounterY = 50;
}  // namespace

BonusListLayer* BonusListLayer::create() {
    return ember::createWith<BonusListLayer>();
}

bool BonusListLayer::init() {
    if (!BaseLayer::initWithColor(ember::Color4B(111, 0, 0, 0))) return false;
    ember::Node* root = ember::SceneReader::load(Constants::BonusListLayer::NAME);
    if (!root) return true;  // the reader has logged the file
    ember::Node* panel = root->getChildByName(Constants::BonusListLayer::LAYER);
    if (panel) {
        panel->setPositionY(kCounterY);
        setContentSize(panel->getContentSize());
        if (auto* label = panel->getChildByName<ember::ImageView>(Constants::BonusListLayer::LABEL)) {
            label->loadTexture(Constants::BonusListLayer::NUMBER(getGingerCount()));
        }
    } else {
        ember::log("BonusListLayer: %s has no \"%s\"", Constants::BonusListLayer::NAME,
                   Constants::BonusListLayer::LAYER);
    }
    addChild(root);
    using Type = ProgressManager::ConditionType;
    setVisible(ProgressManager::getInstance()->getCondition(Type::GAME_CLEAR)->isComplate());
    return true;
}

int BonusListLayer::getGingerCount() {
    using namespace CsvConstants;
    int count = 0;
    for (const std::string& id : CsvManager::getInstance()->getCsvData(FileName::ITEM)->getValues(Keys::ID)) {
        if (Vantor::Common::stoi(id) >= kFirstBonusItem && Item::createWithId(id)->isGet()) ++count;
    }
    return count;
}

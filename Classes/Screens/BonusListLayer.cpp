/*
 * Counts the got items in the bonus id range and shows the number as a picture. init builds the
 * counter in stages and still succeeds with what it has when the file or a part is missing.
 * addGinger marks a find, saves and redraws; no separate counter is kept, so the item table alone
 * decides the number.
 */
#include "Screens/BonusListLayer.h"

#include <string>

#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Data/Item.h"
#include "Manager/CsvManager.h"
#include "Manager/ItemManager.h"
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
    // Fully transparent: only the counter picture shows.
    if (!BaseLayer::initWithColor(ember::Color4B(111, 0, 0, 0))) return false;
    // The size of the counter panel once found; until then nothing, so a broken file cannot swallow touches.
    setContentSize(ember::Size());
    using Type = ProgressManager::ConditionType;
    // Read once here, so a layer built before the clear is not shown by a later one.
    setVisible(ProgressManager::getInstance()->getCondition(Type::GAME_CLEAR)->isComplate());
    ember::Node* root = ember::SceneReader::load(Constants::BonusListLayer::NAME);
    if (!root) return true;  // the reader has logged the file
    addChild(root);
    ember::Node* panel = root->getChildByName(Constants::BonusListLayer::LAYER);
    label = panel ? panel->getChildByName<ember::ImageView>(Constants::BonusListLayer::LABEL) : nullptr;
    if (!panel || !label) {
        ember::log("BonusListLayer: %s has no \"%s\"", Constants::BonusListLayer::NAME,
                   panel ? Constants::BonusListLayer::LABEL : Constants::BonusListLayer::LAYER);
    }
    // A panel without its label still gets its place and size; showCount then does nothing.
    if (!panel) return true;
    panel->setPositionY(kCounterY);
    setContentSize(panel->getContentSize());
    showCount();
    return true;
}

int BonusListLayer::getGingerCount() {
    int count = 0;
    for (const Item* item : ItemManager::getInstance()->getItems()) {
        // There is no upper bound, so any got item with an id from 1101 up counts; other kinds of
        // item need lower ids.
        if (item->getItemId() >= kFirstBonusItem && item->isGet()) ++count;
    }
    return count;
}

void BonusListLayer::addGinger(LocationType location) {
    // The location's value is the item id, so TREE_EX becomes item 1108 without a lookup table.
    ItemManager::getInstance()->getItem(static_cast<ItemManager::ItemType>(location))->obtainItem();
    CsvManager::getInstance()->saveAll();
    showCount();
}

void BonusListLayer::showCount() {
    if (label) label->loadTexture(Constants::BonusListLayer::NUMBER(getGingerCount()));
}

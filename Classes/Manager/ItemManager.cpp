/*
 * Holds one Item per row of "Item.csv" and forwards item bar requests to the bar of the current
 * game scene. init reads the ids through CsvManager in file order, and getItem relies on that
 * order to turn an id into an index. No pointer to the bar is kept: each operation asks
 * getItemListLayer again, because the manager outlives the scenes.
 */
#include "Manager/ItemManager.h"

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Data/CsvConstants.h"
#include "Data/Item.h"
#include "Manager/CsvManager.h"
#include "Manager/SceneManager.h"
#include "Screens/GameScene.h"
#include "Screens/ItemListLayer.h"
#include "ember/Log.h"

namespace {

ItemManager* instance = nullptr;

constexpr int FIRST_ITEM = 1001;

}  // namespace

ItemManager* ItemManager::getInstance() {
    if (!instance) {
        instance = new ItemManager();
        instance->init();
    }
    return instance;
}

// In tests this runs before CsvManager::destroyInstance, which expects managers holding handles to
// be gone first.
void ItemManager::destroyInstance() {
    if (instance) instance->release();
    instance = nullptr;
}

bool ItemManager::init() {
    if (!Node::init()) return false;
    using namespace CsvConstants;
    for (const auto& id : CsvManager::getInstance()->getCsvData(FileName::ITEM)->getIds()) {
        items.pushBack(Item::createWithId(id));
    }
    return true;
}

Item* ItemManager::getItem(ItemType type) {
    const int id = static_cast<int>(type);
    const std::string text = Vantor::Common::to_string(id);
    // The id gives the place: 1001 is index 0 and 1018 is index 17. Smaller ids, NONE among them,
    // skip the lookup, because the negative difference would turn into a huge index.
    Item* item = id >= FIRST_ITEM ? items.at(static_cast<std::size_t>(id - FIRST_ITEM)) : nullptr;
    // The id is compared as well, since a missing row shifts the later ones: without row 1006,
    // index 6 would hold 1008 instead of 1007.
    if (item && item->getId() == text) return item;
    EMBER_ASSERT(false, "Item.csv holds no row " + text + " at its place");
    if (Item* stray = strayItems.at(text)) return stray;
    Item* stray = Item::createWithId(text);
    // Kept in the map so that a repeated request for the id gets the same handle.
    strayItems.insert(text, stray);
    return stray;
}

std::string ItemManager::getItemFileName(ItemType type) {
    switch (type) {
        case NONE:
            return "";
        case BATTERY_1:
        case BATTERY_2:
            return fileName::BATTERY;
        case CASSETE_1:
            return fileName::CASSETE1;
        case CASSETE_2:
            return fileName::CASSETE2;
        case MISER:
            return fileName::MISER;
        case KOKESHI:
            return fileName::KOKESHI;
        case INSENCE_STICKER_1:
        case INSENCE_STICKER_2:
        case INSENCE_STICKER_3:
            return fileName::INSENCE_STICKER_CLOSE;
        case NET:
            return fileName::NET;
        case CUTTER:
            return fileName::CUTTER;
        case KEY:
            return fileName::KEY;
        case PAPER:
            return fileName::PAPER;
        case HAMMER:
            return fileName::HAMMER;
        case MATCH:
            return fileName::MATCH;
        case KNIFE:
            return fileName::KNIFE;
        case DRIVER:
            return fileName::DRIVER;
        // Reached by UNUSED (1006) and the BONUS ids 1101 to 1108, as well as by numbers outside
        // the enum.
        default:
            return fileName::BONUS;
    }
}

ItemListLayer* ItemManager::getItemListLayer(const char* operation) {
    // During a fade an old layer's delayed call can run after the switch: the
    // current layer may be any.
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
    ItemListLayer* bar = game ? game->getItemListLayer() : nullptr;
    if (!bar) ember::log("ItemManager: no game scene with an item bar is current; %s ignored", operation);
    return bar;
}

void ItemManager::addItem(ItemType type) {
    if (auto* bar = getItemListLayer("addItem")) bar->addItem(type, true);
}

void ItemManager::removeItem(ItemType type) {
    if (auto* bar = getItemListLayer("removeItem")) bar->removeItem(type, true);
}

void ItemManager::removeForItemListLayer(ItemType type) {
    // The false is the only difference from removeItem: the slot is emptied without marking the
    // item used up.
    if (auto* bar = getItemListLayer("removeForItemListLayer")) bar->removeItem(type, false);
}

ItemManager::ItemType ItemManager::getCurrentItemType() {
    auto* bar = getItemListLayer("getCurrentItemType");
    return bar ? bar->getCurrentItemType() : NONE;
}

int ItemManager::getCurrentItemCount() {
    auto* bar = getItemListLayer("getCurrentItemCount");
    return bar ? bar->getCurrentItemCount() : 0;
}

ember::Vec2 ItemManager::getItemPosition(ItemType type) {
    auto* bar = getItemListLayer("getItemPosition");
    // (0, 0) is also the answer for an item that no slot holds, so only the log tells a missing
    // bar apart.
    return bar ? bar->getItemPosition(type) : ember::Vec2::ZERO;
}

void ItemManager::loadTexture() {
    if (auto* bar = getItemListLayer("loadTexture")) bar->loadTexture();
}

void ItemManager::setVisible(ItemType type, bool visible) {
    if (auto* bar = getItemListLayer("setVisible")) bar->setVisible(type, visible);
}

void ItemManager::showItemViewLayer(ItemType type) {
    if (auto* bar = getItemListLayer("showItemViewLayer")) bar->showItemViewLayer(type);
}

void ItemManager::output() {
    if (auto* bar = getItemListLayer("output")) bar->output();
}

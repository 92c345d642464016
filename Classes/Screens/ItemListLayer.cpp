#include "Screens/ItemListLayer.h"

#include <string>

#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Data/Item.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Screens/ItemViewLayer.h"
#include "Screens/MenuLayer.h"
#include "Screens/Scene.h"
#include "ember/Actions.h"
#include "ember/Button.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"

namespace {
constexpr int kFirstItem = 1001;
// Bonus items (from 1101) are counted by the bonus counter and never held in the bar.
constexpr int kLastBarItem = 1099;
constexpr float kSwapBlockSeconds = 0.5f;
constexpr float kSwapDelay = 0.2f;
constexpr float kSelectVolume = 0.5f;
constexpr float kPickUpVolume = 1.0f;

void logMissing(const std::string& name) {
    ember::log("ItemListLayer: %s has no \"%s\"", Constants::ItemListLayer::NAME, name.c_str());
}
}  // namespace

ItemListLayer* ItemListLayer::create() {
    return ember::createWith<ItemListLayer>();
}

bool ItemListLayer::init() {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    // The size of the bar picture once found; until then nothing, so a broken file cannot swallow touches.
    setContentSize(ember::Size());
    // Without its file (the reader has logged it) the bar has no slots but still keeps the items got.
    if (ember::Node* root = ember::SceneReader::load(Constants::ItemListLayer::NAME)) loadBar(root);
    setupItemObjects();
    setItems();
    return true;
}

void ItemListLayer::loadBar(ember::Node* root) {
    addChild(root);
    // The border marks the bar until the first escape; afterwards the bonus counter stands there.
    if (ember::Node* border = root->findDescendantByName(Constants::ItemListLayer::BORDER)) {
        using Type = ProgressManager::ConditionType;
        border->setVisible(!ProgressManager::getInstance()->getCondition(Type::GAME_CLEAR)->isComplate());
    } else {
        logMissing(Constants::ItemListLayer::BORDER);
    }
    ember::Node* bar = root->getChildByName(Constants::ItemListLayer::ITEMLIST);
    if (!bar) {
        logMissing(Constants::ItemListLayer::ITEMLIST);
        return;
    }
    setContentSize(bar->getContentSize());
    setupSlots(bar);
    setupMenu(bar);
}

void ItemListLayer::setupSlots(ember::Node* bar) {
    for (int n = 1; n <= ITEM_COUNT; ++n) {
        const std::string name = Constants::ItemListLayer::ITEM(n);
        auto* button = bar->getChildByName<ember::Button>(name);
        auto* image =
            button ? button->getChildByName<ember::ImageView>(Constants::ItemListLayer::IMAGE) : nullptr;
        if (!image) {
            // Left out whole, so that slots and pictures stay paired.
            logMissing(button ? name + "/" + Constants::ItemListLayer::IMAGE : name);
            continue;
        }
        button->setOpacity(OPACITY_IDLE);
        itemButtons.pushBack(button);
        itemImages.pushBack(image);
    }
}

void ItemListLayer::setupMenu(ember::Node* bar) {
    menuButton = bar->getChildByName<ember::Button>(Constants::ItemListLayer::MENU);
    if (!menuButton) logMissing(Constants::ItemListLayer::MENU);
    setWidgetEvent(menuButton, [](ember::Ref*) {
        auto* scene = SceneManager::getInstance()->currentScene;
        auto* menu = scene ? MenuLayer::create() : nullptr;
        if (menu) scene->addChild(menu);
    });
}

void ItemListLayer::setupItemObjects() {
    // The manager's handles: one per row as well, and made once for the whole run.
    items = ItemManager::getInstance()->getItems();
}

void ItemListLayer::setItems() {
    for (Item* item : items) {
        if (!item->isGet() || item->isUse() || item->getItemId() > kLastBarItem) continue;
        addItem(static_cast<ItemManager::ItemType>(item->getItemId()), false);
    }
}

Item* ItemListLayer::itemOf(ItemManager::ItemType type) const {
    Item* item = type >= kFirstItem ? items.at(static_cast<size_t>(type - kFirstItem)) : nullptr;
    if (item && item->getItemId() == type) return item;
    return ItemManager::getInstance()->getItem(type);
}

ItemManager::ItemType ItemListLayer::typeIn(int slot) const {
    return static_cast<ItemManager::ItemType>(itemButtons.at(static_cast<size_t>(slot))->getTag());
}

int ItemListLayer::slotOf(ItemManager::ItemType type) const {
    if (type == ItemManager::NONE) return -1;  // an empty slot holds nothing
    return slotTagged(type);
}

int ItemListLayer::emptySlot() const {
    return slotTagged(ItemManager::NONE);
}

int ItemListLayer::slotTagged(int tag) const {
    for (size_t slot = 0; slot < itemButtons.size(); ++slot) {
        if (itemButtons.at(slot)->getTag() == tag) return static_cast<int>(slot);
    }
    return -1;
}

void ItemListLayer::addItem(ItemManager::ItemType type, bool show) {
    itemOf(type)->obtainItem();
    CsvManager::getInstance()->saveAll();
    // Every slot is asked first, so that a gap before the holding slot cannot take the item twice.
    if (slotOf(type) >= 0) return;
    const int slot = emptySlot();
    if (slot < 0) return;  // a full bar: the item stays got without a slot
    ember::Button* button = itemButtons.at(static_cast<size_t>(slot));
    button->setTag(type);
    button->setOpacity(OPACITY_IDLE);
    itemImages.at(static_cast<size_t>(slot))->loadTexture(ItemManager::getItemFileName(type));
    if (show && !GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(type);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, kPickUpVolume);
    }
    setupItemBtn(slot);
}

void ItemListLayer::removeItem(ItemManager::ItemType type, bool use) {
    for (size_t index = 0; index < itemButtons.size(); ++index) {
        ember::Button* button = itemButtons.at(index);
        if (button->getTag() != type) continue;
        button->setOpacity(OPACITY_EMPTIED);
        button->setTag(ItemManager::NONE);
        itemImages.at(index)->loadTexture(Constants::ImageFileName::BLACK);
    }
    if (use) {
        itemOf(type)->use();
        CsvManager::getInstance()->saveAll();
    }
    if (type == currentItemType) currentItemType = ItemManager::NONE;
}

int ItemListLayer::getCurrentItemCount() const {
    int count = 0;
    for (ember::Button* button : itemButtons) {
        count += button->getTag() != ItemManager::NONE;
    }
    return count;
}

ember::Vec2 ItemListLayer::getItemPosition(ItemManager::ItemType type) const {
    const int slot = slotOf(type);
    return slot < 0 ? ember::Vec2::ZERO : itemButtons.at(static_cast<size_t>(slot))->getPosition();
}

void ItemListLayer::loadTexture() {
    for (size_t index = 0; index < itemButtons.size(); ++index) {
        itemImages.at(index)->loadTexture(ItemManager::getItemFileName(typeIn(static_cast<int>(index))));
    }
}

void ItemListLayer::showItemViewLayer(ItemManager::ItemType type) {
    auto* scene = SceneManager::getInstance()->currentScene;
    if (!scene) {
        ember::log("ItemListLayer: no current scene layer for the close-up of %d", static_cast<int>(type));
        return;
    }
    ItemViewLayer* view = ItemViewLayer::createWithItemType(type);
    if (!view) return;
    scene->addChild(view);
    itemViewLayer.reset(view);
}

void ItemListLayer::setVisible(ItemManager::ItemType type, bool visible) {
    const int slot = slotOf(type);
    if (slot >= 0) itemButtons.at(static_cast<size_t>(slot))->setVisible(visible);
    if (type != currentItemType) return;
    for (ember::Button* button : itemButtons) {
        button->setOpacity(OPACITY_IDLE);
    }
    currentItemType = ItemManager::NONE;
}

void ItemListLayer::setupItemBtn(int slot) {
    ember::Button* button = itemButtons.at(static_cast<size_t>(slot));
    // Not held back while a close-up opens: the bar stays usable above every close-up.
    button->addTouchEventListener([this, slot](ember::Ref*, ember::Widget::TouchEventType event) {
        if (typeIn(slot) == ItemManager::NONE) return;
        // A touch that slid off the slot still counts.
        if (event == ember::Widget::TouchEventType::ENDED ||
            event == ember::Widget::TouchEventType::CANCELED) {
            showButton(slot);
        }
    });
}

void ItemListLayer::showButton(int slot) {
    ember::Button* tapped = itemButtons.at(static_cast<size_t>(slot));
    const ItemManager::ItemType type = typeIn(slot);
    if (tapped->getOpacity() == OPACITY_SELECTED) {
        openSelected(type);
        return;
    }
    for (ember::Button* button : itemButtons) {
        button->setOpacity(button == tapped ? OPACITY_SELECTED : OPACITY_IDLE);
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, kSelectVolume);
    currentItemType = type;
}

void ItemListLayer::openSelected(ItemManager::ItemType type) {
    if (!GameManager::getInstance()->isItemViewLayer()) {
        currentItemType = type;
        showItemViewLayer(type);
        return;
    }
    // Only the bar's own close-up is swapped; one of another item's (a bonus find) stays as it is.
    ItemViewLayer* open = itemViewLayer.get();
    if (!open || open->getItemType() == currentItemType) return;
    GameManager::getInstance()->createTouchBlockLayer(kSwapBlockSeconds);
    open->close();
    // The old close-up is removed when its 0.2 s flight ends, just before this runs.
    runAction(
        ember::Sequence::create({ember::DelayTime::create(kSwapDelay), ember::CallFunc::create([this, type] {
                                     currentItemType = type;
                                     showItemViewLayer(type);
                                 })}));
}

#include "Screens/ItemViewLayer.h"

#include "Data/Constants.h"
#include "Data/Item.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Screens/ItemLayer.h"
#include "Screens/Senkou.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {
constexpr float kHeaderHeight = 200;
constexpr float kOpeningBlock = 0.3f;
constexpr float kPopStart = 0.8f;
constexpr float kPopOvershoot = 1.05f;
constexpr float kPopStep = 0.1f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kPanelHideDelay = 0.2f;
// Where the flight ends: from the slot's x and from the close-up's top edge.
constexpr ember::Vec2 kSlotOffset(35, 70);
}  // namespace

ItemViewLayer* ItemViewLayer::createWithItemType(ItemManager::ItemType type) {
    return ember::createWithInit<ItemViewLayer>(&ItemViewLayer::initWithItemType, type);
}

ItemViewLayer::ItemViewLayer() {
    GameManager::getInstance()->setItemViewLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
}

ItemViewLayer::~ItemViewLayer() {
    GameManager::getInstance()->setItemViewLayerFlg(false);
    AdManager::getInstance()->showPanelView();
}

bool ItemViewLayer::initWithItemType(ItemManager::ItemType type) {
    // The base colour is never seen: the opacity goes to 0 below.
    if (!BaseLayer::initWithColor(ember::Color4B::RED)) return false;
    itemType = type;
    GameManager::getInstance()->createTouchBlockLayer(kOpeningBlock);
    setOpacity(0);
    setPosition(ember::Vec2::ZERO);
    const ember::Size window = ember::Stage::getInstance()->getWinSize();
    setContentSize(ember::Size(window.width, window.height - kHeaderHeight));

    ember::Node* root = ember::SceneReader::load(Constants::ItemViewLayer::NAME);
    frame = root ? root->getChildByName<ember::ImageView>(Constants::ItemViewLayer::LAYER) : nullptr;
    auto* closeButton =
        frame ? frame->getChildByName<ember::Widget>(Constants::ItemViewLayer::CLOSE) : nullptr;
    if (!closeButton) {
        if (root) {  // else the reader has logged the file
            ember::log("ItemViewLayer: %s has no \"%s\"; the close-up leaves at once",
                       Constants::ItemViewLayer::NAME,
                       frame ? Constants::ItemViewLayer::CLOSE : Constants::ItemViewLayer::LAYER);
        }
        frame = nullptr;
        leaveAtOnce();
        return true;
    }
    content = createItem(type);
    const ember::Size frameSize = frame->getContentSize();
    content->setPosition(frameSize.width / 2, frameSize.height / 2);
    frame->addChild(content);
    popIn();
    runAction(ember::Sequence::create({ember::DelayTime::create(kPanelHideDelay), ember::CallFunc::create([] {
                                           AdManager::getInstance()->hideAllPanelView();
                                       })}));
    setWidgetEvent(closeButton, [this](ember::Ref*) { close(); });
    addChild(root);
    return true;
}

void ItemViewLayer::leaveAtOnce() {
    // Nothing could close it: it would swallow every touch below the header with the flag raised.
    runAction(ember::CallFunc::create([this] { removeFromParent(); }));
}

ember::ImageView* ItemViewLayer::createItem(ItemManager::ItemType type) {
    switch (type) {
        case ItemManager::INSENCE_STICKER_1:
        case ItemManager::INSENCE_STICKER_2:
        case ItemManager::INSENCE_STICKER_3:
            return Senkou::createWithItemType(type);
        default:
            return ember::ImageView::create(ItemManager::getItemFileName(type));
    }
}

void ItemViewLayer::popIn() {
    frame->setScale(kPopStart);
    frame->setOpacity(0);
    frame->runAction(ember::FadeIn::create(kPopStep));
    frame->runAction(ember::Sequence::create(
        {ember::ScaleTo::create(kPopStep, kPopOvershoot), ember::ScaleTo::create(kPopStep, 1)}));
}

ItemManager::ItemType ItemViewLayer::flightType() const {
    if (auto* item = dynamic_cast<ItemLayer*>(content)) return item->getItemType();
    return itemType;
}

void ItemViewLayer::close() {
    auto* items = ItemManager::getInstance();
    GameManager::getInstance()->beginIgnoringInteractionEvents(kCloseSeconds);
    items->loadTexture();
    if (frame) {
        const ember::Vec2 slot = items->getItemPosition(flightType());
        frame->setAnchorPoint(ember::Vec2(0.5f, 0.5f));
        frame->runAction(ember::MoveTo::create(
            kCloseSeconds, ember::Vec2(slot.x + kSlotOffset.x, getContentSize().height + kSlotOffset.y)));
        frame->runAction(ember::Sequence::create({ember::ScaleTo::create(kCloseSeconds, 0),
                                                  ember::CallFunc::create([this] { removeFromParent(); })}));
    }
    if (items->getItem(itemType)->isUse()) items->removeItem(itemType);
    if (!frame) removeFromParent();
}

/*
 * Shows a handheld machine that takes two batteries and then cassettes, and starts the mini-game
 * of the inserted one. Taps on the back picture all arrive in tapMachine(), which reads the
 * current stage from the widgets themselves: screen visibility, the back's opacity and the lid.
 * loadLayer() rebuilds screens and batteries from the stored item use and conditions, so the
 * animated steps must end in the state it would set. It also schedules the fan corner while a won
 * game's reward is waiting.
 */
#include "Game/GameMachineLayer.h"

#include <string>

#include "Data/ObjectConstants.h"
#include "Game/GameLayer.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "Objects/FanView.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Random.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr uint8_t kShown = 255;
constexpr float kTurnVolume = 0.7f;
constexpr float kLidVolume = 1.0f;

constexpr float kBatteryFade = 1.0f;
constexpr float kBatteryVolume = 1.0f;
constexpr float kBatterySoundDelay = 1.0f;
constexpr float kBatteryBlock = 2.0f;
constexpr float kTurnBackDelay = 2.0f;
constexpr float kTurnBackSeconds = 0.5f;

constexpr float kCassetteBlock = 2.7f;
constexpr float kCassetteFade = 1.0f;
constexpr float kCassetteWait = 0.5f;
constexpr float kCassetteMove = 1.0f;
const ember::Vec2 kCassetteSlot(227, 453);
constexpr float kScreenStartScale = 0.01f;
constexpr float kScreenDelay = 2.5f;
constexpr float kScreenGrow = 0.2f;

constexpr float kFanViewDelay = 2.0f;

GameManager* blocking() {
    return GameManager::getInstance();
}

void playLid(float volume) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, volume);
}
}  // namespace

GameMachineLayer* GameMachineLayer::create() {
    return ember::createWith<GameMachineLayer>();
}

bool GameMachineLayer::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    screen1 = parts().numbered(1);
    screen2 = parts().numbered(2);
    cassette1 = parts().named(std::string(Name::CASSETTE) + "1");
    cassette2 = parts().named(std::string(Name::CASSETTE) + "2");
    leftSlot = parts().named(Name::LEFT);
    rightSlot = parts().named(Name::RIGHT);
    lid = parts().named(Name::LID);
    back = parts().named(Name::BACK);
    obj = parts().named(Name::OBJ);
    // With a part missing the layer still opens, but no tap is bound, so tapMachine() never meets
    // a null widget; loadLayer() checks for itself.
    if (!hasParts()) return loadAndShow();  // each missing part has been logged

    setWidgetEvent(back, [this] { tapMachine(); });
    return loadAndShow();
}

bool GameMachineLayer::hasParts() const {
    return screen1 && screen2 && cassette1 && cassette2 && leftSlot && rightSlot && lid && back && obj;
}

void GameMachineLayer::loadLayer() {
    if (!hasParts()) return;
    screen1->setVisible(hasUsed(ItemManager::CASSETE_1) && !isComplate(Type::MINI_GAME_1));
    screen2->setVisible(hasUsed(ItemManager::CASSETE_2) && !isComplate(Type::MINI_GAME_2));
    leftSlot->setOpacity(hasUsed(ItemManager::BATTERY_2) ? kShown : 0);
    rightSlot->setOpacity(hasUsed(ItemManager::BATTERY_1) ? kShown : 0);
    // Once both games are won the lines above have hidden both screens, so this draw leaves
    // exactly one to play.
    if (isComplate(Type::GAME_CLEAR)) {
        // The free replay: one game, drawn anew at every refresh.
        const bool odd = ember::Random::getInstance()->next() % 2 == 1;
        (odd ? screen1 : screen2)->setVisible(true);
    }
    const bool rewardWaiting = (isComplate(Type::MINI_GAME_1) && !isComplate(Type::FAN_DRAWER_GAME_1)) ||
                               (isComplate(Type::MINI_GAME_2) && !isComplate(Type::FAN_DRAWER_GAME_2));
    if (rewardWaiting && !fanViewFlg) scheduleFanView();
}

// The refresh runs again when the fan corner closes; the flag keeps it to one opening a visit.
void GameMachineLayer::scheduleFanView() {
    // Set when the call is scheduled, not when the view opens, so a second refresh within the 2 s
    // doesn't add another view.
    fanViewFlg = true;
    DelayedCall::after(*this, kFanViewDelay, [this] {
        if (auto* fanView = FanView::create()) addChild(fanView);
    });
}

bool GameMachineLayer::haveBattery() {
    return isSelected(ItemManager::BATTERY_1) || isSelected(ItemManager::BATTERY_2);
}

bool GameMachineLayer::haveCassete() {
    return isSelected(ItemManager::CASSETE_1) || isSelected(ItemManager::CASSETE_2);
}

// --- taps -----------------------------------------------------------------------------------

void GameMachineLayer::tapMachine() {
    // A lit screen takes the tap before anything else. Otherwise each tap advances one stage: the
    // first turns the machine over, the second takes off the lid, and later ones insert the
    // selected battery. Cassettes are accepted only after both batteries count as used.
    if (screen1->isVisible() || screen2->isVisible()) {
        openGame();
        return;
    }
    if (!hasUsed(ItemManager::BATTERY_1) || !hasUsed(ItemManager::BATTERY_2)) {
        if (back->getOpacity() == 0) {
            open();
        } else if (lid->isVisible()) {
            openLid();
        } else if (haveBattery()) {
            addBattery();
        }
        return;
    }
    if (haveCassete()) addCassete();
}

void GameMachineLayer::openGame() {
    // The numbers are the ones GameLayer expects, 2 being the drum game; if both screens were
    // visible, the first would win.
    const auto type = static_cast<ItemManager::ItemType>(screen1->isVisible() ? 1 : 2);
    if (auto* host = GameLayer::createWithItemType(type)) addChild(host);
    // Lets a later refresh open the fan corner again, for instance after this game is won.
    fanViewFlg = false;
}

void GameMachineLayer::open() {
    back->setOpacity(kShown);
    lid->setVisible(true);
    playLid(kTurnVolume);
}

void GameMachineLayer::openLid() {
    playLid(kLidVolume);
    lid->setVisible(false);
    leftSlot->setVisible(true);
    rightSlot->setVisible(true);
}

void GameMachineLayer::addBattery() {
    auto* items = ItemManager::getInstance();
    // Read before the item is removed, because the type still has to pick the slot. tapMachine()
    // has made sure that a battery is selected.
    const ItemManager::ItemType battery = items->getCurrentItemType();
    items->removeItem(battery);
    // Must match loadLayer(), which also puts BATTERY_1 on the right and BATTERY_2 on the left.
    ember::Widget* slot = battery == ItemManager::BATTERY_1 ? rightSlot : leftSlot;
    slot->runAction(ember::FadeIn::create(kBatteryFade));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, kBatteryVolume,
                                             kBatterySoundDelay);
    blocking()->beginIgnoringInteractionEvents(kBatteryBlock);
    // The check wants an opacity of exactly 255, so it has to run after the 1 s fade; with a delay
    // shorter than the fade the second battery would still be too faint and the machine would not
    // turn over.
    DelayedCall::after(*this, kTurnBackDelay, [this] {
        if (leftSlot->getOpacity() == kShown && rightSlot->getOpacity() == kShown) turnOver();
    });
}

void GameMachineLayer::turnOver() {
    // The block from addBattery() lasts 2 s and ends about now, so the closing lid needs its own.
    blocking()->beginIgnoringInteractionEvents(kTurnBackSeconds);
    lid->setVisible(true);
    DelayedCall::after(*this, kTurnBackSeconds, [this] {
        leftSlot->setVisible(false);
        rightSlot->setVisible(false);
        lid->setVisible(false);
        back->setOpacity(0);
        playLid(kTurnVolume);
    });
}

void GameMachineLayer::addCassete() {
    auto* items = ItemManager::getInstance();
    const ItemManager::ItemType cassette = items->getCurrentItemType();
    items->removeItem(cassette);
    // The block covers the whole insertion: the picture takes 1 + 0.5 + 1 = 2.5 s, the screen
    // waits for those 2.5 s and grows for 0.2 s, 2.7 s in all.
    blocking()->beginIgnoringInteractionEvents(kCassetteBlock);
    const bool first = cassette == ItemManager::CASSETE_1;
    ember::Widget* picture = first ? cassette1 : cassette2;
    ember::Widget* screen = first ? screen1 : screen2;
    obj->setVisible(true);
    picture->runAction(ember::Sequence::create(
        {ember::FadeIn::create(kCassetteFade), ember::DelayTime::create(kCassetteWait),
         ember::MoveTo::create(kCassetteMove, kCassetteSlot), ember::FadeOut::create(0),
         ember::CallFunc::create([this] { obj->setVisible(false); })}));
    // The screen turns visible as the last step, and from then on tapMachine() opens the game.
    screen->runAction(ember::Sequence::create(
        {ember::ScaleTo::create(0, kScreenStartScale), ember::DelayTime::create(kScreenDelay),
         ember::ScaleTo::create(kScreenGrow, 1.0f),
         ember::CallFunc::create([screen] { screen->setVisible(true); })}));
}

void GameMachineLayer::localize() {}

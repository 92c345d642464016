/*
 * Shows the exit door and takes it from the barking dog through the lock to the escape. init()
 * binds the taps, and loadLayer() derives from the stored progress which parts show and which take
 * taps. Once DoorInput is solved, open() slides the door aside and uncovers the doorway, and a tap
 * on the doorway runs escape(), which hands over to the clear scene.
 */
#include "Objects/Door.h"

#include "App/NativeLauncher.h"
#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DoorInput.h"
#include "Screens/Scene.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr float kOpenSeconds = 0.3f;
constexpr float kOpenVolume = 0.3f;
const ember::Vec2 kOpenMove(270, 0);
constexpr float kBarkVolume = 1.0f;
constexpr float kBarkRest = 1.0f;
// The escape: walking through the doorway while the screen turns white.
constexpr float kWalkSeconds = 5.0f;
constexpr float kWalkScale = 2.0f;
// Delay and fade add up to kWalkSeconds (1 + 4 = 5), so full white, the end of the walk and the
// end of the music fall together; change them as a set.
constexpr float kWhiteDelay = 1.0f;
constexpr float kWhiteFade = 4.0f;
constexpr float kClearSceneFade = 2.0f;
}  // namespace

Door* Door::create() {
    return ember::createWith<Door>();
}

bool Door::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    doorway = parts().named(Name::OPEN);
    door = parts().named(Name::DOOR);
    dog = parts().named(Name::DOG);
    input = parts().named(Name::INPUT);
    bonus = parts().named(Name::BONUS);
    // Leaves before any tap is bound, because the handlers use these pointers unchecked.
    if (!hasParts()) return loadAndShow();  // each missing part has been logged

    setBonusGameItem(BonusListLayer::DOOR, bonus);
    setWidgetEvent(door, [this] { open(); });
    setWidgetEvent(input, [this] { addChild(DoorInput::create()); });
    setWidgetEvent(dog, [this] { bark(); });
    setWidgetEvent(doorway, [this] { escape(); });
    return loadAndShow();
}

void Door::loadLayer() {
    if (!hasParts()) return;
    revealOnce(isComplate(Type::DOOR_INPUT), Type::DOOR, [this] { open(); });
    // One flag drives both the dog and the lock, so the lock can't show while the dog still sits
    // there.
    const bool altarLit = hasUsed(ItemManager::MATCH) && isComplate(Type::ALTAR_VIEW);
    dog->setVisible(!altarLit);
    input->setVisible(!isComplate(Type::DOOR_INPUT) && altarLit);
    door->setTouchEnabled(isComplate(Type::DOOR_INPUT));
    bonus->setVisible(false);
}

void Door::open() {
    // The block lasts exactly as long as the slide.
    GameManager::getInstance()->beginIgnoringInteractionEvents(kOpenSeconds);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, kOpenVolume);
    const bool cleared = isComplate(Type::GAME_CLEAR);
    bonus->setVisible(cleared && !hasGot(ItemManager::BONUS_DOOR));
    doorway->setVisible(true);
    doorway->setTouchEnabled(!cleared);  // after the first clear it is only the cat's hiding place
    // The move is relative: a second run would push the door another 270 to the right.
    door->runAction(ember::MoveBy::create(kOpenSeconds, kOpenMove));
    door->setTouchEnabled(false);
}

void Door::bark() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOG_2, kBarkVolume);
    dog->setTouchEnabled(false);
    // The dog ignores taps until this rest is over, so quick tapping can't pile up barks.
    runAction(ember::Sequence::create({ember::DelayTime::create(kBarkRest),
                                       ember::CallFunc::create([this] { dog->setTouchEnabled(true); })}));
}

void Door::escape() {
    auto* scene = SceneManager::getInstance()->currentScene;
    auto* white = BaseLayer::create(ember::Color4B::WHITE);
    // Checked before input is blocked, since only the callback at the end of the fade lifts that
    // block.
    if (!scene || !white) {
        ember::log("Door: no scene layer to turn white; the escape does not start");
        return;
    }
    auto* blocking = GameManager::getInstance();
    // Called without a duration, unlike in open(): the block holds until the callback below ends
    // it.
    blocking->beginIgnoringInteractionEvents();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    currentView()->runAction(ember::ScaleTo::create(kWalkSeconds, kWalkScale));
    SoundManager::getInstance()->stopMusic(kWalkSeconds);
    white->setOpacity(0);
    white->runAction(ember::Sequence::create(
        {ember::DelayTime::create(kWhiteDelay), ember::FadeIn::create(kWhiteFade),
         ember::CallFunc::create([blocking] {
             SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR, kClearSceneFade);
             blocking->endIgnoringInteractionEvents();
         })}));
    scene->addChild(white);
}

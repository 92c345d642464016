/*
 * Runs a lock of two rows of sliding panels whose open states are read as bit patterns from
 * ProgressManager. A tap goes through slide(), which moves the panel, stores its row and then
 * refreshes the small door and the bonus cat from the stored bits. update() passes the settle
 * timer to LockSettle, and an accepted answer leads to goMiniFusuma(), which opens one more panel,
 * stores the new row and brings up the door's close-up.
 */
#include "Objects/MiniFusumaView.h"

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/Cat.h"
#include "Objects/DelayedCall.h"
#include "Objects/LockSettle.h"
#include "Objects/MiniFusuma.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;
using Group = ProgressManager::FusumaType;

constexpr int kPanelsPerRow = 4;
constexpr float kSlideSeconds = 0.2f;

// Open bits of a row, bit i for panel i + 1.
constexpr int kTopAnswer = 0b0101;
// Bits 0, 1 and 3 are set: panels 1, 2 and 4 open and panel 3 shut, ready for the reward to slide
// it.
constexpr int kBottomAnswer = 0b1011;
// The answer's lower row with panel 3 opened by the solve.
constexpr int kBottomRewarded = 0b1111;
// The bonus cat sits behind panel 4 of the upper row, where an open panel 3 would cover it.
constexpr int kBonusPanels = 0b1100;
// A row of 0b1010 masks to 0b1000 and uncovers the cat; 0b1101 masks to 0b1100, so panel 3 is in
// the way.
constexpr int kBonusUncovered = 0b1000;

// The reward of the solve.
constexpr int kRewardPanel = 3;
constexpr float kRewardSlideDelay = 1.0f;
constexpr float kRewardSlideSeconds = 0.2f;
const ember::Vec2 kRewardSlide(-142, 0);
constexpr float kRewardBlockSeconds = 3.0f;
constexpr float kCorrectVolume = 1.0f;
constexpr float kRewardSlideVolume = 0.3f;
// After the panel has come to rest at 1.0 + 0.2 s and before the 3 s touch blocker ends.
constexpr float kDoorCloseUpDelay = 2.0f;
}  // namespace

MiniFusumaView* MiniFusumaView::create() {
    return ember::createWith<MiniFusumaView>();
}

bool MiniFusumaView::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    paper = parts().named(Name::PAPER);
    cat = parts().named(Name::CAT);
    fusuma = parts().named(Name::FUSUMA);
    bonus = parts().named(Name::BONUS);
    setBonusGameItem(BonusListLayer::MINI_FUSUMA_VIEW, bonus);
    setWidgetEvent(cat, [this] { addChild(Cat::create()); });
    scheduleUpdate();
    // The upper row is looked up first, because the lower panels take the same tags 1 to 4 in the
    // next loop.
    for (int number = 1; number <= kPanelsPerRow; ++number) {
        if (ember::Widget* panel = parts().tagged(number)) setupDrawer(panel, Group::MINI_TOP);
    }
    // The file tags the lower row 5 to 8; in its row each panel carries its place.
    for (int number = 1; number <= kPanelsPerRow; ++number) {
        ember::Widget* panel = parts().tagged(kPanelsPerRow + number);
        if (!panel) continue;
        panel->setTag(number);
        if (number == kRewardPanel) rewardPanel = panel;
        setupDrawer(panel, Group::MINI_BOTTOM);
    }
    setWidgetEvent(fusuma, [this] { addChild(MiniFusuma::create()); });
    return loadAndShow();
}

void MiniFusumaView::loadLayer() {
    if (cat) {
        cat->setOpacity(hasGot(ItemManager::INSENCE_STICKER_1) ? 0 : 255);
        cat->setTouchEnabled(!hasGot(ItemManager::PAPER));  // its place still opens the cat's close-up
    }
    if (paper) paper->setVisible(!hasGot(ItemManager::PAPER));
    enableBonus();
}

void MiniFusumaView::update(float dt) {
    if (LockSettle::settle(*this, counter, dt, isSolved())) goMiniFusuma();
}

bool MiniFusumaView::canGet() {
    return isComplate(Type::GAME_CLEAR) && (openBits(Group::MINI_TOP) & kBonusPanels) == kBonusUncovered;
}

void MiniFusumaView::goMiniFusuma() {
    if (rewardPanel) {
        rewardPanel->runAction(
            ember::Sequence::create({ember::DelayTime::create(kRewardSlideDelay),
                                     ember::MoveBy::create(kRewardSlideSeconds, kRewardSlide)}));
        // Marks the panel as open now, though it starts to move a second later, to agree with the
        // row value stored below.
        rewardPanel->setTag(SlidingPanels::OPEN);
    }
    ProgressManager::getInstance()->complateCondition(Type::MINI_FUSUMA_VIEW);
    GameManager::getInstance()->createTouchBlockLayer(kRewardBlockSeconds);
    auto* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::CORRECT, kCorrectVolume);
    sound->soundEffect(SoundManager::fileName::DRAWER_OPEN, kRewardSlideVolume, kRewardSlideDelay);
    // Panel 3 adds bit 2: 0b1011 becomes 0b1111, the value showDoor() tests for, so later
    // refreshes keep the door visible.
    ProgressManager::getInstance()->setFusumaValue(Group::MINI_BOTTOM, kBottomRewarded);
    if (fusuma) fusuma->setVisible(true);
    DelayedCall::after(*this, kDoorCloseUpDelay, [this] { addChild(MiniFusuma::create()); });
}

void MiniFusumaView::setupDrawer(ember::Widget* panel, ProgressManager::FusumaType type) {
    rowOf(type).add(panel);
    showDoor();
    setWidgetEvent(panel, [this, panel, type] { slide(panel, type); });
}

void MiniFusumaView::slide(ember::Widget* panel, ProgressManager::FusumaType type) {
    counter = 0;  // every tap restarts the settle
    SlidingPanels::slide(panel, kSlideSeconds);
    // The row is stored before the two refreshes, which read the stored bits and not the panels.
    setFlgs(type);
    showDoor();
    enableBonus();
}

void MiniFusumaView::setFlgs(ProgressManager::FusumaType type) {
    rowOf(type).store();
}

SlidingPanels& MiniFusumaView::rowOf(ProgressManager::FusumaType type) {
    return type == Group::MINI_BOTTOM ? bottomRow : topRow;
}

void MiniFusumaView::showDoor() {
    if (fusuma) fusuma->setVisible(openBits(Group::MINI_BOTTOM) == kBottomRewarded);
}

void MiniFusumaView::enableBonus() {
    // A found cat stays where it faded out; it must not count a second time.
    if (bonus) bonus->setTouchEnabled(canGet() && !hasGot(ItemManager::BONUS_MINI_FUSUMA_VIEW));
}

// False after the solve, so setting up the answer again later neither locks the back button nor
// gives the reward twice.
bool MiniFusumaView::isSolved() {
    return openBits(Group::MINI_TOP) == kTopAnswer && openBits(Group::MINI_BOTTOM) == kBottomAnswer &&
           !isComplate(Type::MINI_FUSUMA_VIEW);
}

int MiniFusumaView::openBits(ProgressManager::FusumaType type) {
    return ProgressManager::getInstance()->getFusumaVlaue(type);
}

/*
 * Runs a four-slot counting puzzle and the cabinet it unlocks. init() finds the parts, binds the
 * touches and ends in loadLayer(), which draws the cabinet shut or, once the condition is
 * complete, open. Taps change counts in a static vector that outlives the close-up and reset the
 * settle timer; update() hands that timer to LockSettle and calls open() when the entry is
 * accepted.
 */
#include "Objects/KokeshiShelf.h"

#include <string>

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "Objects/LockSettle.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Log.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr int kPiecesPerSlot = 4;
constexpr float kTapVolume = 1.0f;
constexpr float kCorrectVolume = 1.0f;
constexpr float kDrawerVolume = 0.5f;
// The doors open when the drawer sound starts; input stays blocked until they stand open.
constexpr float kDoorsDelay = 1.5f;
constexpr float kDoorsSeconds = 0.2f;
// The sum of kDoorsDelay and kDoorsSeconds, 1.5 + 0.2, so input returns as the doors come to rest;
// change the three together.
constexpr float kUnblockDelay = 1.7f;
// How far a pressed shut door gives.
constexpr float kRattle = 10;

void showPieces(ember::Widget* slot, int count, bool all) {
    for (int i = 0; i < kPiecesPerSlot; ++i) {
        if (ember::Node* piece = slot->getChildByName(std::to_string(i + 1)))
            piece->setVisible(i < count || all);
    }
}

float width(const ember::Node* node) {
    return node->getContentSize().width;
}
}  // namespace

const std::vector<int> KokeshiShelf::DEFAULT_KOKESHI_SHELF{1, 1, 1, 1};
const std::vector<int> KokeshiShelf::CORRECT_KOKESHI_SHELF{2, 4, 1, 3};
// Copies the default defined above it: within one file these statics are initialised in order of
// definition, so this line must stay below.
std::vector<int> KokeshiShelf::currentKokeshiShelf = KokeshiShelf::DEFAULT_KOKESHI_SHELF;

KokeshiShelf* KokeshiShelf::create() {
    return ember::createWith<KokeshiShelf>();
}

bool KokeshiShelf::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    item = parts().named(Name::ITEM);
    left = parts().named(Name::LEFT);
    right = parts().named(Name::RIGHT);
    obj = parts().named(Name::OBJ);
    setBonusGameItem(BonusListLayer::KOKESHI_SHELF, parts().named(Name::BONUS));
    setItemEvent(ItemManager::KOKESHI, item);
    // setItemEvent() has just shown the doll if it was not yet taken, so this hide has to follow
    // it.
    if (item) item->setVisible(false);
    if (left) leftClosedX = left->getPositionX();
    if (right) rightClosedX = right->getPositionX();
    for (ember::Widget* slot : parts().numberedRange(1, static_cast<int>(DEFAULT_KOKESHI_SHELF.size()))) {
        if (slot) setupSoftCream(slot);
    }
    setupRattle();
    scheduleUpdate();
    return loadAndShow();
}

void KokeshiShelf::setupSoftCream(ember::Widget* slot) {
    const int number = slot->getTag();
    // The tag becomes a vector index, tag 3 giving index 2, so a tag outside 1 to 4 leaves the
    // slot unbound.
    if (number < 1 || number > static_cast<int>(currentKokeshiShelf.size())) {
        ember::log("KokeshiShelf: slot \"%s\" has no slot number (tag %d)", slot->getName().c_str(), number);
        return;
    }
    const auto at = static_cast<size_t>(number - 1);
    slot->setTouchEnabled(true);
    // A solved shelf draws the answer itself, because the counts in memory start again from the
    // default in a new run.
    const bool solved = isComplate(Type::KOKESHI_SHELF);
    showPieces(slot, solved ? CORRECT_KOKESHI_SHELF[at] : currentKokeshiShelf[at],
               isComplate(Type::GAME_CLEAR));
    slots.push_back(slot);
    setWidgetEvent(slot, [this, slot, at] {
        // Still needed although open() disables the slots, because the setup enables them again on
        // the next visit.
        if (isComplate(Type::KOKESHI_SHELF)) return;
        counter = 0;
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, kTapVolume);
        // A reference into the shared vector, so the new count is kept for the next visit; 3
        // becomes 4 and 4 becomes 1.
        int& count = currentKokeshiShelf[at];
        count = count == kPiecesPerSlot ? 1 : count + 1;
        showPieces(slot, count, false);
    });
}

void KokeshiShelf::setupRattle() {
    if (!obj || !left || !right || !item) return;  // each missing part has been logged
    obj->addTouchEventListener([this](ember::Ref*, ember::Widget::TouchEventType type) { rattle(type); });
}

void KokeshiShelf::rattle(ember::Widget::TouchEventType type) {
    using Event = ember::Widget::TouchEventType;
    // Moves are ignored because each shift is relative: a press takes a left door at 200 to 190,
    // and the event that ends it brings the door back to 200.
    if (type == Event::MOVED) return;
    const bool pressed = type == Event::BEGAN;
    const float give = pressed ? kRattle : -kRattle;
    left->setPositionX(left->getPositionX() - give);
    right->setPositionX(right->getPositionX() + give);
    // A press held while the shelf opens ends after the cabinet front has gone: the doll stays.
    item->setVisible(pressed || !obj->isVisible());
}

// The second test goes false once open() completes the condition, so a later visit with the right
// counts neither locks the back button nor repeats the reward.
bool KokeshiShelf::isSolved() {
    return currentKokeshiShelf == CORRECT_KOKESHI_SHELF && !isComplate(Type::KOKESHI_SHELF);
}

void KokeshiShelf::update(float dt) {
    if (LockSettle::settle(*this, counter, dt, isSolved())) open();
}

void KokeshiShelf::open() {
    auto* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::CORRECT, kCorrectVolume);
    DelayedCall::after(*this, kDoorsDelay, [] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, kDrawerVolume);
    });
    ProgressManager::getInstance()->complateCondition(Type::KOKESHI_SHELF);
    DelayedCall::after(*this, kDoorsDelay, [this] {
        if (item) item->setVisible(true);
        if (left) left->runAction(ember::MoveBy::create(kDoorsSeconds, ember::Vec2(-width(left), 0)));
        if (right) right->runAction(ember::MoveBy::create(kDoorsSeconds, ember::Vec2(width(right), 0)));
        if (obj) obj->setVisible(false);
    });
    // Ends the block that LockSettle::settle() began on acceptance; without it input would stay
    // blocked.
    DelayedCall::after(*this, kUnblockDelay,
                       [] { GameManager::getInstance()->endIgnoringInteractionEvents(); });
    for (ember::Widget* slot : slots)
        slot->setTouchEnabled(false);
}

void KokeshiShelf::loadLayer() {
    const bool solved = isComplate(Type::KOKESHI_SHELF);
    if (obj) obj->setVisible(!solved);
    if (!solved) return;
    placeDoorsOpen();
    if (item) item->setVisible(!hasGot(ItemManager::KOKESHI));
}

void KokeshiShelf::placeDoorsOpen() {
    // From the closed places, so that a second refresh cannot push the doors further.
    if (left) left->setPositionX(leftClosedX - width(left));
    if (right) right->setPositionX(rightClosedX + width(right));
}

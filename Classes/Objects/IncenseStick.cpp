/*
 * Maps a stick number to its item and condition by enum offset, and draws the stick from their
 * state. It stores no placed or lit flag of its own: each call asks the managers again, so the
 * views that draw a stick agree.
 */
#include "Objects/IncenseStick.h"

#include "Data/Condition.h"
#include "Data/Item.h"
#include "Data/ObjectConstants.h"
#include "ember/Actions.h"
#include "ember/Widget.h"

namespace {
// Stick n belongs to the box FIRST_BOX - 1 + n and the condition FIRST_CONDITION - 1 + n.
constexpr int kFirstBox = ItemManager::INSENCE_STICKER_1;
// The enum values for the three sticks must be consecutive: stick 2 gives kFirstCondition - 1 + 2,
// the second one.
constexpr int kFirstCondition = static_cast<int>(ProgressManager::ConditionType::INCENSE_1);
}  // namespace

IncenseStick::IncenseStick(int stickNumber, ember::Widget* stickWidget, const ObjectParts& parts)
    : number(stickNumber), stick(stickWidget) {
    namespace Name = ObjectConstants::ObjectName;
    // Leaves fire null and smoke empty, which the drawing methods check for.
    if (!stick) return;  // its own lookup has logged it
    fire = parts.named<ember::Node>(Name::FIRE);
    smoke = findParticle(parts);
}

ember::WeakRef<ember::Particle> IncenseStick::findParticle(const ObjectParts& parts) {
    auto* particle = parts.named<ember::Particle>(ObjectConstants::ObjectName::PARTICLE);
    if (particle) particle->setAutoRemoveOnFinish(true);
    return particle;
}

int IncenseStick::numberOfBox(ItemManager::ItemType item) {
    // The upper bound is exclusive: kFirstBox + 2 gives 3, while kFirstBox + 3 gives 0. Zero is
    // free to mean "no box" because sticks count from 1.
    if (item < kFirstBox || item >= kFirstBox + COUNT) return 0;
    return item - kFirstBox + 1;
}

ItemManager::ItemType IncenseStick::getBox() const {
    return static_cast<ItemManager::ItemType>(kFirstBox - 1 + number);
}

ProgressManager::ConditionType IncenseStick::getCondition() const {
    return static_cast<ProgressManager::ConditionType>(kFirstCondition - 1 + number);
}

bool IncenseStick::isPlaced() const {
    return ItemManager::getInstance()->getItem(getBox())->isUse();
}

bool IncenseStick::isLit() const {
    return ProgressManager::getInstance()->getCondition(getCondition())->isComplate();
}

void IncenseStick::showByVisibility() const {
    if (!stick) return;
    stick->setVisible(isPlaced());
    if (fire) fire->setVisible(isLit());
    showSmoke(isLit());
}

void IncenseStick::showByOpacity() const {
    if (!stick) return;
    stick->setOpacity(isPlaced() ? 255 : 0);
    if (fire) fire->setOpacity(isLit() ? 255 : 0);
    showSmoke(isLit());
}

void IncenseStick::fadeFireIn(float seconds) const {
    if (fire) fire->runAction(ember::FadeIn::create(seconds));
}

void IncenseStick::showSmoke(bool shown) const {
    // get() yields null once the particle is gone, so a late call does nothing.
    if (ember::Particle* particle = smoke.get()) particle->setVisible(shown);
}

/*
 * Turns the saved bits of a panel group into positions and tags, and back again. add() has to come
 * first for a panel, since it replaces the number in the tag with the open state that slide()
 * flips and store() reads.
 */
#include "Objects/SlidingPanels.h"

#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ember/Actions.h"
#include "ember/Log.h"

namespace {
// Bits a group value can hold.
constexpr int kMaxPanels = 30;
constexpr float kSlideVolume = 0.2f;
}  // namespace

void SlidingPanels::add(ember::Widget* panel) {
    if (!panel) return;  // its lookup has logged it
    const int number = panel->getTag();
    // OPEN and CLOSED lie outside this range too, so a panel added a second time is logged and
    // skipped.
    if (number < 1 || number > kMaxPanels) {
        ember::log("SlidingPanels: panel \"%s\" has no panel number (tag %d)", panel->getName().c_str(),
                   number);
        return;
    }
    const int bit = number - 1;
    const bool open = ProgressManager::getInstance()->getFusumaFlg(group, bit);
    if (open) panel->setPositionX(panel->getPositionX() + openingDistance(panel));
    panel->setTag(open ? OPEN : CLOSED);
    entries.push_back({panel, bit});
}

void SlidingPanels::rattle(ember::Widget* panel, ember::Widget::TouchEventType type, float closedX) {
    constexpr float kJerk = 10;
    if (type == ember::Widget::TouchEventType::BEGAN)
        panel->setPositionX(opensRight(panel) ? closedX + kJerk : closedX - kJerk);
    if (isRelease(type)) panel->setPositionX(closedX);
}

void SlidingPanels::slide(ember::Widget* panel, float seconds) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, kSlideVolume);
    GameManager::getInstance()->beginIgnoringInteractionEvents(seconds);
    // Worked out before the tag flips below: a right-anchored panel 80 wide moves by 80 when
    // closed and by -80 when open.
    const float distance = isOpen(panel) ? -openingDistance(panel) : openingDistance(panel);
    panel->runAction(ember::MoveBy::create(seconds, ember::Vec2(distance, 0)));
    // The states are 100 and -100, so negation swaps them; a store() right after the tap already
    // sees the new state.
    panel->setTag(-panel->getTag());
}

void SlidingPanels::store() const {
    int bits = 0;
    // With panels 1 and 3 open the value is 1 + 4 = 5.
    for (const Entry& entry : entries) {
        if (isOpen(entry.panel.get())) bits |= 1 << entry.bit;
    }
    ProgressManager::getInstance()->setFusumaValue(group, bits);
}

float SlidingPanels::openingDistance(const ember::Node* panel) {
    const float width = panel->getContentSize().width;
    return opensRight(panel) ? width : -width;
}

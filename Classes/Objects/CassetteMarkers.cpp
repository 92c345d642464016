/*
 * Sets the visibility of two markers straight from the item and progress managers; nothing is
 * cached, so draw must be called again after a change of state.
 */
#include "Objects/CassetteMarkers.h"

#include "Data/Condition.h"
#include "Data/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "ember/Widget.h"

namespace {
// Inserted into the machine and its game not yet won.
bool isPlaying(ItemManager::ItemType cassette, ProgressManager::ConditionType won) {
    // An inserted cassette with its game unwon gives true; before insertion the && stops early and
    // the win is not looked up.
    return ItemManager::getInstance()->getItem(cassette)->isUse() &&
           !ProgressManager::getInstance()->getCondition(won)->isComplate();
}
}  // namespace

void CassetteMarkers::draw() const {
    if (first)
        first->setVisible(isPlaying(ItemManager::CASSETE_1, ProgressManager::ConditionType::MINI_GAME_1));
    if (second)
        second->setVisible(isPlaying(ItemManager::CASSETE_2, ProgressManager::ConditionType::MINI_GAME_2));
}

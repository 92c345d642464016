/*
 * Counts how long a right entry has stood and, on acceptance, blocks input and stops the lock's
 * updates, so it is accepted once.
 */
#include "Objects/LockSettle.h"

#include "Manager/GameManager.h"
#include "ember/Node.h"

bool LockSettle::settle(ember::Node& lock, float& timer, float dt, bool solved) {
    timer += dt;
    auto* manager = GameManager::getInstance();
    manager->setGameSceneTouchEnabled(!solved);
    if (!solved || timer <= SECONDS) return false;
    manager->beginIgnoringInteractionEvents();
    lock.unscheduleUpdate();
    manager->setGameSceneTouchEnabled(true);
    return true;
}

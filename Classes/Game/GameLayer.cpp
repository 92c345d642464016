#include "Game/GameLayer.h"

// Both mini-games ignore contacts, so there is nothing to pass on.
void GameLayer::onContactBegin(ember::PhysicsContact&) {}

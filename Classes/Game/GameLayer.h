#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class PhysicsContact;
}

/// The host of a mini-game on the layer stack; hands touches and physics contacts to the game.
class GameLayer : public ObjectLayer {
public:
    /// Passes the contact to the hosted game, which ignores it.
    virtual void onContactBegin(ember::PhysicsContact& contact);
};

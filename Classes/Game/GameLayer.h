#pragma once

#include <functional>

#include "Manager/ItemManager.h"
#include "Objects/ObjectLayer.h"

namespace ember {
class PhysicsContact;
}
class MiniGameLayer;

/// The host of a mini-game: a close-up on the layer stack that holds the game of one cassette
/// (1: the noodle-catching game, 2: the drum-order game), switches the music to the game's
/// track, hands the game the game scene's touch points and the physics contacts, and restores
/// the game's track when it closes (on a win or through the back button).
class GameLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GameLayer.csb";

    /// A host running the game of the type (2: the drum-order game, any other: the
    /// noodle-catching game); the opener adds it as its child. nullptr when the layer base fails.
    static GameLayer* createWithItemType(ItemManager::ItemType type);
    /// The opening with "GameLayer.csb", the game and its music; the game stands above the
    /// host's own file.
    bool initWithItemType(ItemManager::ItemType type);
    /// Nothing to redraw: the hosted game draws itself.
    void loadLayer() override;

    /// Passes the contact to the hosted game, which ignores it. The scene manager calls it while
    /// the host is the top layer.
    virtual void onContactBegin(ember::PhysicsContact& contact);
    /// Passes on to the hosted game's stopGame, which does nothing.
    void stopGame();
    /// Touch points from the game scene, passed to the hosted game.
    void touch(ember::Vec2 point) override;
    void touchMoved(ember::Vec2 point) override;
    void touchEnded(ember::Vec2 point) override;
    /// The common close, the game and the host fading out over 0.2 s, and the game's track back.
    void close(std::function<void()> done) override;

    /// The number given at creation.
    ItemManager::ItemType getGameType() const { return gameType; }
    /// The hosted game, or nullptr when it could not be made.
    MiniGameLayer* getGame() const { return game; }

private:
    ItemManager::ItemType gameType = ItemManager::NONE;
    MiniGameLayer* game = nullptr;  // a child of the host
};

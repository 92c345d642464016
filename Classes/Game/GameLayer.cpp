/*
 * Chooses a mini-game by number, starts its music and then acts as a relay: touches, contacts and
 * the stop call go straight to the hosted game. `game` may stay null, so each relay checks it
 * first. Closing swaps the music back.
 */
#include "Game/GameLayer.h"

#include "Game/FirstGameLayer.h"
#include "Game/SecondGameLayer.h"
#include "Manager/SoundManager.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Log.h"

namespace {
constexpr int kDrumGame = 2;
constexpr float kCloseFade = 0.2f;
}  // namespace

GameLayer* GameLayer::createWithItemType(ItemManager::ItemType type) {
    return ember::createWithInit<GameLayer>(&GameLayer::initWithItemType, type);
}

bool GameLayer::initWithItemType(ItemManager::ItemType type) {
    if (!initWithLayerName(LAYER_NAME)) return false;
    gameType = type;
    auto* sound = SoundManager::getInstance();
    // Only 2 is tested, so an unexpected number still gets the noodle game and its track.
    if (type == kDrumGame) {
        game = SecondGameLayer::create();
        sound->changeBackGroundMusic(SoundManager::fileName::BGM_MINI_GAME_2,
                                     SoundManager::BGM_MINI_GAME_2_VOLUME);
    } else {
        game = FirstGameLayer::create();
        sound->changeBackGroundMusic(SoundManager::fileName::BGM_MINI_GAME_1,
                                     SoundManager::BGM_MINI_GAME_1_VOLUME);
    }
    show();
    // A failed game doesn't fail the host: it still opens and can be closed, and the music has
    // already changed.
    if (game) {
        addChild(game);
    } else {
        ember::log("GameLayer: the game of type %d could not be made; the host stays empty",
                   static_cast<int>(type));
    }
    return true;
}

void GameLayer::loadLayer() {}

void GameLayer::onContactBegin(ember::PhysicsContact& contact) {
    if (game) game->onContactBegin(contact);
}

void GameLayer::stopGame() {
    if (game) game->stopGame();
}

void GameLayer::touch(ember::Vec2 point) {
    if (game) game->touch(point);
}

void GameLayer::touchMoved(ember::Vec2 point) {
    if (game) game->touchMoved(point);
}

void GameLayer::touchEnded(ember::Vec2 point) {
    if (game) game->touchEnded(point);
}

void GameLayer::close(std::function<void()> done) {
    ObjectLayer::close(std::move(done));
    // Both fades last 0.2 s, so the game and its host vanish together.
    if (game) game->runAction(ember::FadeOut::create(kCloseFade));
    runAction(ember::FadeOut::create(kCloseFade));
    SoundManager::getInstance()->changeBackGroundMusic(SoundManager::fileName::BGM_GAME,
                                                       SoundManager::BGM_GAME_VOLUME);
}

// The two mini-games of the game machine, each played to its win by a player who taps as a person
// would. Every frame from the start tap until the host has closed is timed: the title, the
// tutorial, the field's per-frame work and the physics, each noodle round or drum stage, the win.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "BlockProbe.h"
#include "FrameTimer.h"
#include "Game/FirstGameLayer.h"
#include "Game/GameLayer.h"
#include "Game/SecondGameLayer.h"
#include "TimedRuns.h"
#include "ember/ImageView.h"
#include "ember/Stage.h"
#include "ember/WeakRef.h"

namespace {

// Game seconds in which the player must have won; past them the run is a failure.
constexpr double kTimeout = 300;
const ember::Vec2 kAnywhere(320, 600);
// Where a noodle must be when the player taps: the scoop catches it 0.1 s later.
constexpr float kTapZoneMin = 20;
constexpr float kTapZoneMax = 180;
constexpr int kMovingTag = 100;

// The root of the game's scene file, where its parts are.
ember::Node* root(MiniGameLayer* game) {
    return game->getChildren().front();
}

ember::Node* part(MiniGameLayer* game, const std::string& name) {
    return root(game)->getChildByName(name);
}

// A later game with the host of the cassette's game open on the room; nullptr when it did not open.
GameLayer* openHost(BenchGame& session, ItemManager::ItemType cassette) {
    if (!session.launch() || !session.enterGame()) return nullptr;
    GameLayer* host = GameLayer::createWithItemType(cassette);
    BenchGame::openOnRoom(host);
    return host;
}

// The start tap, then a tap on each tutorial page once it is fully shown and input is free; false
// when a page never is.
bool playTheTutorial(FrameTimer& timer, MiniGameLayer* game, int pages) {
    timer.tap(part(game, "start"));
    for (int page = 1; page <= pages; ++page) {
        const ember::Node* shown = part(game, "tutorial_" + std::to_string(page));
        const auto ready = [shown] { return shown->getOpacity() == 255 && !sumiro::BlockProbe::isBlocked(); };
        if (!timer.waitUntil(ready, kTimeout)) return false;
        timer.tap(part(game, "black"));
    }
    return true;
}

// A noodle moving past the boy's hands, fully shown: a tap now scoops it.
bool noodleAtHand(MiniGameLayer* game) {
    for (const char* name : {"obj1", "obj2"}) {
        const auto* object = dynamic_cast<ember::ImageView*>(part(game, name));
        const float x = object->getPositionX();
        if (object->getTextureFile() == FirstGameLayer::OBJECT_NAMES.front() &&
            object->getTag() == kMovingTag && object->getOpacity() == 255 && x > kTapZoneMin &&
            x < kTapZoneMax)
            return true;
    }
    return false;
}

// Plays the cassette's game to its win in every run: the tutorial's pages, then the player's moves
// (each a tap or a frame) until the host has closed.
template <class Game, class Move>
void playToTheWin(benchmark::State& state, ItemManager::ItemType cassette, int pages, Move move) {
    FrameTimer timer;
    ember::WeakRef<GameLayer> host;
    Game* game = nullptr;
    const auto open = [&](BenchGame& session) {
        host = openHost(session, cassette);
        game = host ? dynamic_cast<Game*>(host->getGame()) : nullptr;
        return game ? std::string() : std::string("the game did not open");
    };
    const auto play = [&](BenchGame&) {
        if (!playTheTutorial(timer, game, pages)) return std::string("a tutorial page was never shown");
        const double until = ember::Stage::getInstance()->getTime() + kTimeout;
        while (host) {
            if (ember::Stage::getInstance()->getTime() >= until)
                return std::string("the game was not won in time");
            move(timer, game);
        }
        return std::string();
    };
    timedRuns(state, BenchFolder::Medium::DISK, BenchGame::Install::PLAYED, open, play);
    timer.report(state);
}

void noodleGameInPlay(benchmark::State& state) {
    playToTheWin<FirstGameLayer>(state, ItemManager::ItemType(1), 2,
                                 [](FrameTimer& timer, FirstGameLayer* noodles) {
                                     if (noodleAtHand(noodles) && !sumiro::BlockProbe::isBlocked()) {
                                         timer.tap(kAnywhere);
                                     } else {
                                         timer.frame();
                                     }
                                 });
}
BENCHMARK(noodleGameInPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

// The player strikes the demonstration's drums back in order, one whenever input is free.
void drumGameInPlay(benchmark::State& state) {
    playToTheWin<SecondGameLayer>(
        state, ItemManager::ItemType(2), 3, [](FrameTimer& timer, SecondGameLayer* drums) {
            const auto& demo = drums->getDemoSequence();
            const std::size_t struck = drums->getPlayerSequence().size();
            if (drums->isPlayerTurn() && struck < demo.size() && !sumiro::BlockProbe::isBlocked()) {
                timer.tap(part(drums, "drum" + std::to_string(demo[struck] + 1)));
            } else {
                timer.frame();
            }
        });
}
BENCHMARK(drumGameInPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

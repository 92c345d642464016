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
// The title's start tap blocks input for 2 s; each tutorial page takes 1.5 s to show.
constexpr double kAfterStart = 2.1;
constexpr double kAfterPage = 1.6;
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

// The start tap and the tutorial's pages.
void playTheTutorial(FrameTimer& timer, MiniGameLayer* game, int pages) {
    timer.tap(part(game, "start"));
    timer.seconds(kAfterStart);
    for (int page = 0; page < pages; ++page) {
        timer.tap(part(game, "black"));
        timer.seconds(kAfterPage);
    }
}

// Plays frames until the host is gone, asking the player each frame; false on a timeout.
template <class Move>
bool playUntilClosed(const ember::WeakRef<GameLayer>& host, Move move) {
    const double until = ember::Stage::getInstance()->getTime() + kTimeout;
    while (host) {
        if (ember::Stage::getInstance()->getTime() >= until) return false;
        move();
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

void noodleGameInPlay(benchmark::State& state) {
    FrameTimer timer;
    ember::WeakRef<GameLayer> host;
    FirstGameLayer* noodles = nullptr;
    const auto open = [&](BenchGame& session) -> std::string {
        host = openHost(session, ItemManager::ItemType(1));
        noodles = host ? dynamic_cast<FirstGameLayer*>(host->getGame()) : nullptr;
        return noodles ? "" : "the noodle game did not open";
    };
    const auto play = [&](BenchGame&) -> std::string {
        playTheTutorial(timer, noodles, 2);
        const bool won = playUntilClosed(host, [&] {
            if (noodleAtHand(noodles) && !sumiro::BlockProbe::isBlocked()) {
                timer.tap(kAnywhere);
            } else {
                timer.frame();
            }
        });
        return won ? "" : "the noodle game was not won in time";
    };
    timedRuns(state, BenchFolder::Medium::DISK, open, play);
    timer.report(state);
}
BENCHMARK(noodleGameInPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

void drumGameInPlay(benchmark::State& state) {
    FrameTimer timer;
    ember::WeakRef<GameLayer> host;
    SecondGameLayer* drums = nullptr;
    const auto open = [&](BenchGame& session) -> std::string {
        host = openHost(session, ItemManager::ItemType(2));
        drums = host ? dynamic_cast<SecondGameLayer*>(host->getGame()) : nullptr;
        return drums ? "" : "the drum game did not open";
    };
    // The player strikes the demonstration's drums back in order, one whenever input is free.
    const auto play = [&](BenchGame&) -> std::string {
        playTheTutorial(timer, drums, 3);
        const bool won = playUntilClosed(host, [&] {
            const auto& demo = drums->getDemoSequence();
            const std::size_t struck = drums->getPlayerSequence().size();
            if (drums->isPlayerTurn() && struck < demo.size() && !sumiro::BlockProbe::isBlocked()) {
                timer.tap(part(drums, "drum" + std::to_string(demo[struck] + 1)));
            } else {
                timer.frame();
            }
        });
        return won ? "" : "the drum game was not won in time";
    };
    timedRuns(state, BenchFolder::Medium::DISK, open, play);
    timer.report(state);
}
BENCHMARK(drumGameInPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

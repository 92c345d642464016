#include "Game/MiniGameLayer.h"

#include <gtest/gtest.h>

#include <ostream>

#include "Game/GameLayer.h"
#include "GameSceneFixture.h"

namespace {

using sumiro::test::GameSceneFixture;
using sumiro::test::LogLines;

// A mini-game and the cassette number its host is made with.
struct Game {
    const char* name;
    ItemManager::ItemType number;
};

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

class MiniGameLayerTest : public GameSceneFixture, public ::testing::WithParamInterface<Game> {};

TEST_P(MiniGameLayerTest, AFileWithoutItsPartsLeavesTheGameInert) {
    useDamagedFiles("Game");
    LogLines log;
    GameLayer* gameHost = openReady(GameLayer::createWithItemType(GetParam().number));
    ASSERT_NE(gameHost->getGame(), nullptr);
    EXPECT_TRUE(log.contains("\"title\""));
    tapOn(gameHost->getGame()->getChildren().front()->getChildByName("start"));
    tapAt(ember::Vec2(320, 300));
    seconds(10);
    EXPECT_FALSE(isBlocked());
    EXPECT_TRUE(played("decision3.mp3").empty());
    EXPECT_EQ(top(), gameHost);
}

INSTANTIATE_TEST_SUITE_P(BothGames, MiniGameLayerTest,
                         ::testing::Values(Game{"NoodleGame", ItemManager::ItemType(1)},
                                           Game{"DrumGame", ItemManager::ItemType(2)}),
                         [](const ::testing::TestParamInfo<Game>& test) { return test.param.name; });

}  // namespace

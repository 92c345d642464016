/*
 * Plays the drum game inside its host by tapping parts and running frames, and checks the
 * demonstration, the player's strikes, the judgement and the win. The tests on play open the game
 * at its title, tap through the tutorial, queue the draws the demonstration will take, and wait
 * for the player's turn before striking. Random, the audio record and the managers are shared
 * singletons, so the moment at which draws are queued matters. Times are counted in frames, 60 to
 * the second.
 */
#include "Game/SecondGameLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/GameLayer.h"
#include "MachineFixture.h"
#include "ember/FileUtils.h"
#include "ember/ImageView.h"
#include "ember/PhysicsBody.h"
#include "ember/PhysicsWorld.h"
#include "ember/Random.h"
#include "ember/Scene.h"
#include "ember/TextWidget.h"

namespace {

using sumiro::test::MachineFixture;

// 36 frames are 0.6 s: 30 for the blocker and 6 to spare. With fewer than 30, the blocker would
// swallow the next tap of a sequence.
constexpr int kStrikeFrames = 36;  // a tap on a drum, its 0.5-s blocker and its count

class SecondGameLayerTest : public MachineFixture {
protected:
    /// The drum game in its host on the room, at its title.
    void openGame() {
        enterGame();
        // The item's value picks the game the host builds; 2 gives the drum game, which the cast
        // below relies on.
        host = openOnRoom(GameLayer::createWithItemType(Item(2)));
        drums = dynamic_cast<SecondGameLayer*>(host->getGame());
        ASSERT_NE(drums, nullptr);
    }
    ember::Node* root() const { return drums->getChildren().front(); }
    template <class T = ember::ImageView>
    T* part(const std::string& name) const {
        return root()->getChildByName<T>(name);
    }
    // Indices count from 0 as in the sequences, node names from 1: drum(2) is the node "drum3".
    ember::Node* drum(int index) const { return part("drum" + std::to_string(index + 1)); }
    std::string message() const { return part<ember::TextWidget>("message")->getString(); }
    std::string score() const {
        return part("score")->getChildByName<ember::TextWidget>("label")->getString();
    }

    /// Start and the three pages, to the end of the tutorial 1 s after the last tap; the first
    /// stage starts 0.5 s after that end. The draws are queued once the idle drumming has
    /// stopped there, so the demonstrations take them in order.
    void playToTheDemo(const std::vector<int>& draws) {
        tapOn(part("start"));
        seconds(2.1);  // input is blocked for 2 s; the first page is shown from 2 s
        // Runs for pages 1 and 2 only. The third page has no successor, so its tap comes after the
        // loop and ends the tutorial.
        for (int page = 1; page < 3; ++page) {
            tapOn(part("black"));
            seconds(2.55);  // a page fades out over 1 s, the next in 0.5 s later over 1 s
        }
        tapOn(part("black"));
        // The 0.05 s beyond the fade passes the tutorial's end but stays well within the 0.5 s
        // before the stage begins to draw.
        seconds(1.05);
        ember::Random::getInstance()->queue(draws);
    }
    /// Runs until the player can strike (at most 30 s).
    void waitForTheTurn() {
        // Both conditions are needed: the turn begins 9 s into the first stage, but a blocker
        // holds input until about 13 s, so a tap made on the flag alone would be lost.
        for (int frame = 0; frame < 1800 && !(drums->isPlayerTurn() && !isBlocked()); ++frame)
            frames(1);
        ASSERT_TRUE(drums->isPlayerTurn());
    }
    /// Strikes the drums of the indices, one by one.
    void strike(const std::vector<int>& order) {
        for (int index : order) {
            tapOn(drum(index));
            frames(kStrikeFrames);
        }
    }

    GameLayer* host = nullptr;
    SecondGameLayer* drums = nullptr;
};

TEST_F(SecondGameLayerTest, TheFirstStageStrikesThreeTimesAndThePlayerStrikesFrom13Seconds) {
    openGame();
    auto* world = SceneManager::getInstance()->physicsScene->getPhysicsWorld();
    EXPECT_EQ(world->getGravity(), ember::Vec2::ZERO);
    EXPECT_FLOAT_EQ(world->getSpeed(), 2.0f);
    playToTheDemo({0, 1, 2});

    int start = -1;
    int turn = -1;
    std::vector<int> strikes;
    // Samples the game once a frame. The message is checked first, so that strikes and the turn
    // are measured from the stage's start: a strike seen at frame start + 270 is stored as 270. A
    // strike is noticed by the demonstration sequence growing longer than the list of recorded
    // times.
    for (int frame = 1; frame <= 600 && turn < 0; ++frame) {
        frames(1);
        if (start < 0 && message() == SecondGameLayer::MESSAGE_MEMORIES_JP) start = frame;
        if (drums->getDemoSequence().size() > strikes.size()) strikes.push_back(frame - start);
        if (drums->isPlayerTurn()) turn = frame - start;
    }
    ASSERT_GT(start, 0);
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_NEAR(strikes[0], 270, 1);  // 4.5 s
    EXPECT_NEAR(strikes[1], 360, 1);  // 6.0 s
    EXPECT_NEAR(strikes[2], 450, 1);  // 7.5 s
    EXPECT_NEAR(turn, 540, 1);        // 9.0 s
    EXPECT_EQ(drums->getDemoSequence(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(score(), "1") << "the scene file's text until the first reset";

    const ember::PhysicsBody* body = part("me")->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->getRadius(), 200 * 0.85f);
    EXPECT_FLOAT_EQ(body->getVelocityLimit(), 350);
    EXPECT_FLOAT_EQ(body->getMoment(), 500000);
    EXPECT_EQ(body->getCollisionBitmask(), 0u);

    // The loop stopped at about frame 540 of the stage. Adding 92, 142 and 9 gives 632, 774 and
    // 783, the last two lying on either side of the unblocking at 780 (13 s).
    frames(92);  // 10.5 s and a frame
    EXPECT_EQ(message(), SecondGameLayer::MESSAGE_STRIKE_JP);
    EXPECT_TRUE(drums->getPlayerSequence().empty()) << "the demonstration's strikes are forgotten";
    frames(142);  // 12.9 s
    EXPECT_TRUE(isBlocked());
    frames(9);  // 13.05 s
    EXPECT_FALSE(isBlocked());
    tapOn(drum(2));
    frames(20);
    tapOn(drum(3));  // inside the strike's 0.5-s blocker
    // Brings the total to 35 frames since the tap on drum 2, past the blocker's 30, so the strike
    // that follows is counted.
    frames(15);
    EXPECT_EQ(drums->getPlayerSequence(), std::vector<int>{2});
    strike({1});
    EXPECT_EQ(drums->getPlayerSequence(), (std::vector<int>{2, 1}));
}

// The demonstration draws until the drum differs from the one before.
struct Demo {
    const char* name;
    // Raw values in queue order, including those that will be rejected as repeats.
    std::vector<int> draws;
    std::vector<int> sequence;
};

class DemoTest : public SecondGameLayerTest, public ::testing::WithParamInterface<Demo> {};

TEST_P(DemoTest, NoDemonstrationStrikesOneDrumTwiceInARow) {
    const Demo& c = GetParam();
    openGame();
    playToTheDemo(c.draws);
    // The idle drumming of the title and tutorial plays the same effect, so its beats are counted
    // here and subtracted below.
    const size_t idleBeats = played("drum-japanese1.mp3").size();
    seconds(8.5);  // 0.5 s to the stage, the last strike at 7.5 s and its two poses
    EXPECT_EQ(drums->getDemoSequence(), c.sequence);
    // An empty queue shows that the rejected draws were taken too, not skipped over.
    EXPECT_EQ(ember::Random::getInstance()->getQueuedCount(), 0u);
    EXPECT_EQ(part("me")->getPosition(), drum(c.sequence.back())->getPosition());
    EXPECT_FLOAT_EQ(part("me")->getScale(), drum(c.sequence.back())->getScaleY());
    EXPECT_EQ(part("me")->getTextureFile(), SecondGameLayer::PLAYER_1);
    EXPECT_EQ(played("drum-japanese1.mp3").size() - idleBeats, 2 * c.sequence.size()) << "two beats a strike";
}

// In the first case the second 1 and the second 2 are dropped, leaving 1, 2, 0. In the last, 5, 6
// and 11 modulo 4 give 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Draws, DemoTest,
                         ::testing::Values(Demo{"RepeatsAreDrawnAgain", {1, 1, 2, 2, 0}, {1, 2, 0}},
                                           Demo{"ADrumMayRecurAfterAnother", {0, 1, 0}, {0, 1, 0}},
                                           Demo{"DrawsAreTakenModFour", {5, 6, 11}, {1, 2, 3}}),
                         [](const ::testing::TestParamInfo<Demo>& test) { return test.param.name; });

TEST_F(SecondGameLayerTest, ThreeRightStagesOfThreeFourAndFiveStrikesWinTheGame) {
    openGame();
    // No two neighbours are equal, even across the stages, so no draw is rejected and the twelve
    // queued values come out as exactly these sequences.
    const std::vector<std::vector<int>> stages{{0, 1, 2}, {3, 2, 1, 0}, {1, 3, 1, 3, 2}};
    std::vector<int> draws;
    for (const auto& stage : stages)
        draws.insert(draws.end(), stage.begin(), stage.end());
    playToTheDemo(draws);

    for (size_t level = 0; level < stages.size(); ++level) {
        SCOPED_TRACE("stage " + std::to_string(level + 1));
        waitForTheTurn();
        EXPECT_EQ(drums->getDemoSequence(), stages[level]);
        EXPECT_EQ(score(), std::to_string(level + 1));
        strike(stages[level]);
        EXPECT_FALSE(drums->isPlayerTurn());
        // The level counts the stages passed, while the score shows the stage being played: during
        // the first stage the score is "1" and the level 0.
        EXPECT_EQ(drums->getLevel(), static_cast<int>(level + 1));
        EXPECT_EQ(played("correct.mp3").size(), level + 1);
    }
    EXPECT_TRUE(drums->isCleared());
    EXPECT_TRUE(isBlocked()) << "the clear's 10-s blocker";
    seconds(1.0);
    EXPECT_EQ(played("clap2.mp3").size(), 3u);
    seconds(7.7);  // 8.8 s after the judgement
    EXPECT_FALSE(isComplete(Type::MINI_GAME_2));
    EXPECT_EQ(played("clap.m4a").size(), 1u);
    EXPECT_EQ(part("clear")->getOpacity(), 255);
    EXPECT_EQ(top(), host);
    // The condition is thus completed between 8.8 s and 9.1 s after the judgement.
    seconds(0.3);
    EXPECT_TRUE(isComplete(Type::MINI_GAME_2));
    EXPECT_EQ(stackSize(), 1u) << "the game scene has popped the host";
}

TEST_F(SecondGameLayerTest, TheRightDrumsInTheWrongOrderFailOnlyAtTheLastStrike) {
    openGame();
    // Two attempts' worth of draws: 1, 2, 0 for the stage that fails and 3, 2, 3 for its repeat. A
    // failed stage keeps its length of three.
    playToTheDemo({1, 2, 0, 3, 2, 3});
    waitForTheTurn();
    // Swaps the first two strikes of 1, 2, 0. The order is already wrong here, yet the turn goes
    // on.
    strike({2, 1});
    EXPECT_TRUE(drums->isPlayerTurn()) << "not judged before the stage's last strike";
    EXPECT_TRUE(played("incorrect.mp3").empty());
    strike({0});
    EXPECT_FALSE(drums->isPlayerTurn());
    EXPECT_EQ(played("incorrect.mp3"), std::vector<int>{100});
    EXPECT_EQ(drums->getLevel(), 0);

    waitForTheTurn();
    EXPECT_EQ(drums->getDemoSequence(), (std::vector<int>{3, 2, 3})) << "the same length, drawn anew";
    EXPECT_EQ(score(), "1");
}

TEST_F(SecondGameLayerTest, AFileWithoutItsPartsLeavesTheGameInert) {
    enterGame();
    // Done after the game scene is entered, so that only the drum game's own file comes from the
    // test data.
    ember::FileUtils::getInstance()->resetSearchPaths();
    ember::FileUtils::getInstance()->addSearchPath(std::string(SUMIRO_TEST_DATA) + "/Game");
    // Must exist before the host is created, because the missing part is logged while the game is
    // being built.
    sumiro::test::LogLines log;
    host = openOnRoom(GameLayer::createWithItemType(Item(2)));
    ASSERT_NE(host->getGame(), nullptr);
    EXPECT_TRUE(log.contains("\"title\""));
    tapOn(host->getGame()->getChildren().front()->getChildByName("start"));
    tapAt(ember::Vec2(320, 300));
    seconds(10);
    EXPECT_FALSE(isBlocked());
    EXPECT_TRUE(played("decision3.mp3").empty());
    EXPECT_EQ(top(), host);
}

}  // namespace

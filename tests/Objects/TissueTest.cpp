/*
 * Drives the tissue box with simulated touches and checks what five pulls do. A touch goes to the
 * shared stage, the frames that follow let the close-up react, and the tests then read the parts'
 * positions, the sounds played and the stored condition. The count of pulls belongs to one open
 * view, while the condition and the battery taken outlast it, so the test of later visits sets
 * those up before opening.
 */
#include "Objects/Tissue.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::GameSceneFixture;

// Where the stand-in pack puts the parts: the box group spans the close-up at the origin, the
// tissue rests at (320, 400) over 340-460, the battery below it.
const ember::Vec2 kTissue(320, 400);
const ember::Vec2 kBattery(320, 260);

constexpr int kResetFrames = 19;  // 0.3 s, and a frame for the call
// Input stays blocked after a pull, so the next touch waits this long: half a second at 60 frames
// a second, and one frame more.
constexpr int kPullBlockFrames = 31;

class TissueTest : public GameSceneFixture {
protected:
    static ember::Widget* box(const Tissue* view) { return part(view, "box"); }
    static ember::Widget* tissue(const Tissue* view) {
        return box(view)->getChildByName<ember::Widget>("tissue");
    }
    static ember::Widget* next(const Tissue* view) { return box(view)->getChildByName<ember::Widget>("obj"); }

    // A touch that begins at `from`, moves through the points and is lifted at the last.
    void drag(ember::Vec2 from, const std::vector<ember::Vec2>& moves) {
        auto* stage = ember::Stage::getInstance();
        stage->touchBegan(from);
        frames(1);
        for (ember::Vec2 point : moves) {
            stage->touchMoved(point);
            frames(1);
        }
        stage->touchEnded(moves.empty() ? from : moves.back());
    }
    // A pull that takes the tissue out (the finger past 700), then the wait for its block.
    void pull() {
        // Two moves: 650 is still below the height that takes the tissue out, 720 is above it.
        drag(kTissue, {{320, 650}, {320, 720}});
        frames(kPullBlockFrames);
    }
};

TEST_F(TissueTest, EachPulledTissueIsReplacedUntilTheFifthEmptiesTheBox) {
    struct Pull {
        int opacity;  // of the tissue once replaced
        float nextY;  // of the tissue peeking out of the box
    };
    // After pulls one to three another tissue peeks out at 308; after the fourth the last one is
    // in place and the peeking one is moved away to 2100; after the fifth the tissue itself is
    // transparent.
    const Pull pulls[] = {{255, 308}, {255, 308}, {255, 308}, {255, 2100}, {0, 2100}};
    Tissue* view = openReady<Tissue>();
    auto* stage = ember::Stage::getInstance();
    int count = 0;
    for (const Pull& expected : pulls) {
        SCOPED_TRACE(++count);
        stage->touchBegan(kTissue);
        frames(1);
        stage->touchMoved({320, 720});
        EXPECT_TRUE(isBlocked());
        EXPECT_EQ(played("tissue-take1.mp3").size(), static_cast<size_t>(count));
        // The finger is still down while the tissue returns to 400, so lifting it afterwards must
        // not move anything.
        frames(kResetFrames);
        stage->touchEnded({320, 720});
        EXPECT_FLOAT_EQ(tissue(view)->getPositionY(), 400);
        EXPECT_EQ(tissue(view)->getOpacity(), expected.opacity);
        EXPECT_FLOAT_EQ(next(view)->getPositionY(), expected.nextY);
        EXPECT_EQ(isComplete(Type::TISSUE), count == 5);
        frames(kPullBlockFrames);
    }
    EXPECT_EQ(played("tissue-take1.mp3"), std::vector<int>(5, 50));
}

TEST_F(TissueTest, TheFifthTissueShowsTheBatteryAfterASecond) {
    Tissue* view = openReady<Tissue>();
    for (int i = 0; i < 4; ++i)
        pull();
    drag(kTissue, {{320, 650}, {320, 720}});
    EXPECT_TRUE(isComplete(Type::TISSUE));
    EXPECT_FALSE(part(view, "item")->isVisible());
    // drag() has already run one frame since the pull, so this is frame 59 and the next two reach
    // 61, around the one second at which the battery appears.
    frames(58);
    EXPECT_FALSE(part(view, "item")->isVisible());
    EXPECT_EQ(box(view)->getOpacity(), 255);
    frames(2);
    EXPECT_TRUE(part(view, "item")->isVisible());
    EXPECT_FALSE(tissue(view)->isVisible());
    frames(60);
    EXPECT_EQ(box(view)->getOpacity(), 0);
    EXPECT_EQ(played("greate.mp3"), std::vector<int>{100});
    frames(30);
    tapAt(kBattery);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::BATTERY_1));
}

TEST_F(TissueTest, TheFifthPullsCheerIsStillHeardWhenTheBoxIsLeftAtOnce) {
    openReady<Tissue>();
    for (int i = 0; i < 4; ++i)
        pull();
    drag(kTissue, {{320, 650}, {320, 720}});
    closeTop();
    // The view is closed by now, so the cheer at two seconds must not depend on it: silent at
    // about 1.9 s, played by about 2.05 s.
    seconds(1.9);
    EXPECT_TRUE(played("greate.mp3").empty());
    seconds(0.15);
    EXPECT_EQ(played("greate.mp3"), std::vector<int>{100});
}

TEST_F(TissueTest, OnlyAnUpwardDragThatBeganOnTheTissueMovesIt) {
    struct Case {
        const char* name;
        ember::Vec2 from;
        std::vector<ember::Vec2> moves;
        float heldY;  // the tissue's y before the finger is lifted
    };
    // A finger at 650 lifts the tissue by only 50 and stays under the pull height, so none of
    // these cases counts as a pull.
    const Case cases[] = {
        {"upwards", kTissue, {{320, 650}}, 450},
        {"downwards", kTissue, {{320, 300}}, 400},
        {"begun beside the tissue", {100, 400}, {{100, 650}}, 400},
    };
    Tissue* view = openReady<Tissue>();
    auto* stage = ember::Stage::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->touchBegan(c.from);
        frames(1);
        for (ember::Vec2 point : c.moves) {
            stage->touchMoved(point);
            frames(1);
        }
        EXPECT_FLOAT_EQ(tissue(view)->getPositionY(), c.heldY);
        stage->touchEnded(c.moves.back());
        frames(1);
        EXPECT_FLOAT_EQ(tissue(view)->getPositionY(), 400) << "back in place once lifted";
    }
    EXPECT_TRUE(played("tissue-take1.mp3").empty());
    EXPECT_FLOAT_EQ(view->getCounter(), 0);
}

TEST_F(TissueTest, PullsCountForOneVisitOnly) {
    openReady<Tissue>();
    for (int i = 0; i < 3; ++i)
        pull();
    closeTop();
    openReady<Tissue>();
    // Seven pulls in all by now, yet only four in this visit; the fifth of this visit completes
    // the condition.
    for (int i = 0; i < 4; ++i)
        pull();
    EXPECT_FALSE(isComplete(Type::TISSUE));
    pull();
    EXPECT_TRUE(isComplete(Type::TISSUE));
}

TEST_F(TissueTest, LaterVisitsShowTheBatteryUntilTakenAndNoBox) {
    struct Case {
        const char* name;
        bool taken;
    };
    const Case cases[] = {{"the battery lying there", false}, {"the battery taken", true}};
    complete(Type::TISSUE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing takes the battery back between the cases, so the one with it taken has to come
        // last.
        if (c.taken) obtain(ItemManager::BATTERY_1);
        Tissue* view = openReady<Tissue>();
        EXPECT_EQ(part(view, "item")->isVisible(), !c.taken);
        EXPECT_FALSE(box(view)->isVisible());
        EXPECT_FALSE(tissue(view)->isVisible());
        closeTop();
    }
}

}  // namespace

/*
 * Checks the socket close-up: what it draws at each stage of progress, how the plug follows a drag
 * and when it connects. Progress is set directly through the conditions, touches go to the stage
 * with a frame after each, and the results are read from the named parts of the view. The solved
 * code (CONCENT_INPUT) has to come before the power (CONCENT), which the plug switches on when it
 * is dragged into the socket window. Tests that care about the way back open the socket on top of
 * the fan corner, the others open it alone.
 */
#include "Objects/Concent.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "GameSceneFixture.h"
#include "Objects/ConcentInput.h"
#include "Objects/FanView.h"
#include "ember/ImageView.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the plug resting low left, the socket with its cover and the lock's tap
// target round (330, 455); a finger at (330, 505) holds the plug in the socket window.
const ember::Vec2 kPlug(250, 190);
const ember::Vec2 kLock(330, 455);
// The plug hangs 50 below the finger, so this puts it at (330, 455), the middle of the window.
const ember::Vec2 kIntoTheSocket(330, 505);

class ConcentTest : public GameSceneFixture {
protected:
    static ember::Widget* plug(const Concent* view) { return part(view, "concent"); }
    // The socket opened from the fan corner, as the player reaches it.
    Concent* openFromTheCorner() {
        corner = openReady<FanView>();
        auto* view = Concent::create();
        // A child of the corner, so that closing the socket leads back to it and the corner can
        // react to the new progress.
        corner->addChild(view);
        frames(2);
        return view;
    }
    // A drag of the plug from its rest place through the points, released at the last.
    void drag(const std::vector<ember::Vec2>& path) {
        // Each touch gets a frame of its own, so the view handles every point before the next
        // comes. The path must hold at least one point, as the release happens at its last.
        auto* stage = ember::Stage::getInstance();
        stage->touchBegan(kPlug);
        frames(1);
        for (ember::Vec2 point : path) {
            stage->touchMoved(point);
            frames(1);
        }
        stage->touchEnded(path.back());
        frames(1);
    }

    // Null until openFromTheCorner() has run; tests that open the socket alone must not use it.
    FanView* corner = nullptr;
};

TEST_F(ConcentTest, DrawsThePlugTheCableAndTheCoverFromTheCodeAndThePower) {
    struct Case {
        const char* name;
        std::vector<Type> complete;
        bool plugShown;
        // The cable is hidden by opacity, the plug and the lock by visibility, hence the different
        // types.
        int cableOpacity;
        bool lockShown;
    };
    const Case cases[] = {
        {"start", {}, true, 0, true},
        {"code solved", {Type::CONCENT_INPUT}, true, 0, false},
        {"power on", {Type::CONCENT_INPUT, Type::CONCENT}, false, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Conditions would otherwise add up from case to case, and each row lists all it needs.
        resetProgress();
        for (Type condition : c.complete)
            complete(condition);
        Concent* view = openReady<Concent>();
        EXPECT_EQ(plug(view)->isVisible(), c.plugShown);
        EXPECT_EQ(part(view, "input")->getOpacity(), c.cableOpacity);
        EXPECT_EQ(part(view, "obj")->isVisible(), c.lockShown);
        EXPECT_EQ(part(view, "btn")->isVisible(), c.lockShown);
        closeTop();
    }
}

TEST_F(ConcentTest, ThePlugFollowsTheFingerFiftyPointsBelowNeverRightOfX600AndSpringsBack) {
    Concent* view = openFromTheCorner();
    auto* stage = ember::Stage::getInstance();
    // Dimmed first, so that the 255 below can only come from the touch.
    plug(view)->setOpacity(100);
    stage->touchBegan(kPlug);
    frames(1);
    EXPECT_EQ(plug(view)->getOpacity(), 255);
    // The plug jumps to 50 below the finger on the touch itself, before any move: 190 becomes 140.
    EXPECT_EQ(plug(view)->getPosition(), ember::Vec2(250, 140));
    struct Move {
        ember::Vec2 finger;
        ember::Vec2 plug;
    };
    // A finger at x 620 leaves the plug at 600, while the height is not held back: 700 gives 650.
    const Move moves[] = {
        {{400, 300}, {400, 250}},
        {{620, 300}, {600, 250}},
        {{600, 700}, {600, 650}},
    };
    for (const Move& m : moves) {
        stage->touchMoved(m.finger);
        frames(1);
        EXPECT_EQ(plug(view)->getPosition(), m.plug);
    }
    stage->touchEnded(moves[2].finger);
    frames(1);
    EXPECT_EQ(plug(view)->getPosition(), Concent::REST);
}

TEST_F(ConcentTest, ThePlugConnectsOnlyStrictlyInsideTheSocketWindowOnceTheCodeIsSolved) {
    struct Case {
        // The position of the plug itself, not of the finger 50 above it.
        ember::Vec2 at;
        bool inside;
    };
    // The window reaches from 280 to 380 across and from 430 to 480 up, borders excluded. The
    // first two points lie one unit inside opposite corners; the others sit on one border each,
    // with the other coordinate well inside.
    const Case cases[] = {
        {{281, 431}, true},  {{379, 479}, true},  {{280, 455}, false},
        {{380, 455}, false}, {{330, 430}, false}, {{330, 480}, false},
    };
    complete(Type::CONCENT_INPUT);
    Concent* view = openReady<Concent>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        plug(view)->setPosition(c.at);
        EXPECT_EQ(view->canInput(), c.inside);
    }
    complete(Type::CONCENT);
    // The middle of the window, so the position cannot be the reason for the refusal.
    plug(view)->setPosition(ember::Vec2(330, 455));
    EXPECT_FALSE(view->canInput()) << "the power is already on";
}

TEST_F(ConcentTest, BeforeTheCodeIsSolvedThePlugStaysUnderTheFingerAndSpringsBack) {
    Concent* view = openFromTheCorner();
    auto* stage = ember::Stage::getInstance();
    stage->touchBegan(kPlug);
    frames(1);
    // The same point connects the plug once the code is solved; here the unsolved code is all that
    // prevents it.
    stage->touchMoved(kIntoTheSocket);
    frames(1);
    EXPECT_EQ(plug(view)->getPosition(), ember::Vec2(330, 455));
    EXPECT_EQ(plug(view)->getOpacity(), 255);
    EXPECT_FALSE(isComplete(Type::CONCENT));
    stage->touchEnded(kIntoTheSocket);
    frames(1);
    EXPECT_EQ(plug(view)->getPosition(), Concent::REST);
    EXPECT_TRUE(played("greate.mp3").empty());
}

TEST_F(ConcentTest, ThePlugDraggedIntoTheSocketSwitchesThePowerOnAndTheCornerStartsItsFan) {
    complete(Type::CONCENT_INPUT);
    Concent* view = openFromTheCorner();
    // The first point keeps the plug at (300, 300), below the window; the second brings it inside.
    drag({ember::Vec2(300, 350), kIntoTheSocket});
    EXPECT_TRUE(isComplete(Type::CONCENT));
    // Connected, the plug turns invisible and is back at rest although the finger ended in the
    // socket.
    EXPECT_EQ(plug(view)->getOpacity(), 0);
    EXPECT_EQ(plug(view)->getPosition(), Concent::REST) << "let go";
    EXPECT_EQ(played("greate.mp3"), std::vector<int>{100});
    EXPECT_TRUE(isBlocked());
    seconds(1);
    EXPECT_EQ(part(view, "input")->getOpacity(), 255);
    // The checks at 2.4 and 2.6 seconds enclose the moment when the socket closes by itself.
    seconds(1.4);  // 2.4 s
    EXPECT_EQ(top(), view);
    seconds(0.2);
    EXPECT_EQ(top(), corner);
    // The corner has parts of the same names with the opposite outcome: here "concent" appears and
    // "input" goes, while in the socket the plug vanishes and the cable shows.
    EXPECT_TRUE(part(corner, "concent")->isVisible());
    EXPECT_FALSE(part(corner, "input")->isVisible());
    auto* fan = front(corner)->getChildByName<ember::ImageView>("fan");
    EXPECT_EQ(fan->getOpacity(), 255);
    EXPECT_GE(recordFrames(fan, 12).size(), 4u) << "the fan turns";
}

TEST_F(ConcentTest, BackFromTheSolvedLockTheCoverFadesAway) {
    Concent* view = openFromTheCorner();
    tapAt(kLock);
    frames(2);
    ASSERT_NE(dynamic_cast<ConcentInput*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), view);
    // Completed while the lock's close-up is still open, so the socket has to notice it on the
    // return.
    complete(Type::CONCENT_INPUT);
    closeTop();
    // "obj" goes at once, but the cover stays visible, since its fade has yet to run.
    EXPECT_FALSE(part(view, "obj")->isVisible());
    ember::Widget* cover = part(view, "btn");
    EXPECT_TRUE(cover->isVisible());
    // Still fully opaque after 0.45 seconds and gone by 1.55, so the fade begins after a pause.
    seconds(0.45);
    EXPECT_EQ(cover->getOpacity(), 255);
    seconds(1.1);
    EXPECT_EQ(cover->getOpacity(), 0);
}

TEST_F(ConcentTest, AFileWithoutItsPartsLeavesTheSocketInert) {
    // With the code solved, the damaged file is the only reason left for canInput() to refuse.
    complete(Type::CONCENT_INPUT);
    useDamagedFiles("Objects/damagedfancorner");
    sumiro::test::LogLines log;
    Concent* view = openReady<Concent>();
    EXPECT_TRUE(log.contains("\"concent\""));
    tapAt(kLock);
    frames(2);
    EXPECT_EQ(top(), view);
    // Called directly, as no touch can reach them here; both have to cope without the plug and
    // must not complete the power.
    view->connect();
    view->loadLayer();
    EXPECT_FALSE(view->canInput());
    EXPECT_FALSE(isComplete(Type::CONCENT));
}

}  // namespace

/*
 * Plays a room corner with a fan, a socket and two sliding drawers through simulated touches and
 * counted frames, then checks positions, stored bits, sounds and the layer on top. Progress is set
 * before the view opens, because the tests expect the view to take its state from it on opening.
 * Some tables give a row fresh or overwritten progress and its own view; others are chains, where
 * a row starts from what the row before left. Timed checks sit just before and just after an
 * expected moment, so a changed delay in the view moves both sides.
 */
#include "Objects/FanView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "GameSceneFixture.h"
#include "Objects/Concent.h"
#include "Objects/Fan.h"
#include "Objects/HomeLayer.h"
#include "Objects/SlidingPanels.h"
#include "Screens/ItemViewLayer.h"
#include "ember/Audio.h"
#include "ember/ImageView.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the fan, the hand fan and the socket in a row at the top; below them the
// two drawers side by side at x 312, drawer 1 closed over 312-512 (opens left), drawer 2 closed
// over 112-312 (opens right); the knife lies at 212, the hammer at 412.
const ember::Vec2 kFan(320, 560);
const ember::Vec2 kHandFan(110, 560);
const ember::Vec2 kSocket(540, 560);
const ember::Vec2 kLeftHalf(212, 250);
const ember::Vec2 kRightHalf(412, 250);
const ember::Vec2 kOutside(320, 420);

// At 60 frames a second 0.3 s is 18 frames, and one more makes 19. After a shorter wait a drawer's
// tag, its stored bit and the item behind it could still be those from before the slide.
constexpr int kSlideFrames = 19;          // 0.3 s and the frame its block ends in
constexpr int kItemViewBlockFrames = 19;  // the item close-up's 0.3-s opening blocker and a frame
constexpr char kUnlockSound[] = "door_open_light.mp3";

class FanViewTest : public GameSceneFixture {
protected:
    static ember::Widget* drawer(const FanView* view, int number) {
        // Drawers 1 and 2 are the last two children of "front", in that order.
        const auto& children = front(view)->getChildren();
        // Counts from the end of the list: with 7 children, drawer 1 is index 7 - 3 + 1 = 5 and
        // drawer 2 is index 6. A part added to "front" after the drawers would shift both lookups.
        // at() throws on an index out of range, and the cast gives null for a child that is not a
        // widget.
        return dynamic_cast<ember::Widget*>(children.at(children.size() - 3 + static_cast<size_t>(number)));
    }
    static ember::Widget* knife(const FanView* view) { return part(view, "left"); }
    static ember::Widget* hammer(const FanView* view) { return part(view, "right"); }
    static ember::ImageView* blades(const FanView* view) {
        return front(view)->getChildByName<ember::ImageView>("fan");
    }
    // Bit 0 stands for drawer 1 and bit 1 for drawer 2, so 0 is both closed, 1 or 2 is one open,
    // and 3 is both open.
    static int openBits() { return bits(Group::FAN); }
    // The corner with both games won and their scenes played.
    FanView* openUnlocked() {
        // The two FAN_DRAWER_GAME markers matter as much as the won games: without them the
        // opening would play an unlocking scene, block the touches and end the view in the middle
        // of a test.
        for (Type condition :
             {Type::MINI_GAME_1, Type::MINI_GAME_2, Type::FAN_DRAWER_GAME_1, Type::FAN_DRAWER_GAME_2})
            complete(condition);
        return openReady<FanView>();
    }
    void removeItemView() {
        // Takes away the first item close-up found and returns at once, so the loop does not walk
        // on over a child list that has just changed. With no close-up there, nothing happens.
        for (ember::Node* child : game->getChildren()) {
            if (dynamic_cast<ItemViewLayer*>(child)) {
                child->removeFromParent();
                return;
            }
        }
    }
};

// The jerk is 10 units towards the opening side: 312 - 10 = 302 for drawer 1 and 312 + 10 = 322
// for drawer 2. One view serves the four rows, since a locked drawer has to be back at 312 and
// CLOSED before the next press.
TEST_F(FanViewTest, ALockedDrawerJerksTowardsItsOpeningSideWhilePressedAndReturnsHoweverReleased) {
    struct Case {
        const char* name;
        ember::Vec2 point;
        int drawer;
        float pressedX;
        ember::Vec2 release;
    };
    const Case cases[] = {
        {"drawer 1 opens left", kRightHalf, 1, 302, kRightHalf},
        {"drawer 2 opens right", kLeftHalf, 2, 322, kLeftHalf},
        {"drawer 1 released off it", kRightHalf, 1, 302, kOutside},
        {"drawer 2 released off it", kLeftHalf, 2, 322, kOutside},
    };
    FanView* view = openReady<FanView>();  // no game won yet
    auto* stage = ember::Stage::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->touchBegan(c.point);
        frames(1);
        EXPECT_FLOAT_EQ(drawer(view, c.drawer)->getPositionX(), c.pressedX);
        // Moving before ending lets the drawer notice that the finger has left it. In the first
        // two rows the point stays the same, which makes an ordinary tap; in the last two the
        // drawer must return although the touch ends elsewhere.
        stage->touchMoved(c.release);
        frames(1);
        stage->touchEnded(c.release);
        frames(kSlideFrames);
        EXPECT_FLOAT_EQ(drawer(view, c.drawer)->getPositionX(), 312);
        EXPECT_EQ(drawer(view, c.drawer)->getTag(), SlidingPanels::CLOSED);
    }
    // A jerk must neither store an opening nor sound like one, even after four presses.
    EXPECT_EQ(openBits(), 0);
    EXPECT_TRUE(played("drawer-open1.m4a").empty());
}

// The numbers cross over: MINI_GAME_2 frees drawer 1 and MINI_GAME_1 frees drawer 2. Both halves
// are tapped in both rows, so the drawer whose game is not won is also shown to stay at 312.
TEST_F(FanViewTest, EachWonGameUnlocksItsOwnDrawer) {
    struct Case {
        const char* name;
        Type won;
        int movedDrawer;
        float openX;
    };
    const Case cases[] = {
        {"the drum game opens drawer 1 to the left", Type::MINI_GAME_2, 1, 112},
        {"the noodle game opens drawer 2 to the right", Type::MINI_GAME_1, 2, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgress();
        complete(c.won);
        // Both scene markers are set, so that the won game only unlocks its drawer and no scene
        // blocks the taps.
        complete(Type::FAN_DRAWER_GAME_1);
        complete(Type::FAN_DRAWER_GAME_2);
        FanView* view = openReady<FanView>();
        // The right half has to come first. In the second row, tapping left first would slide
        // drawer 2 over the right half, and the next tap would hit it there and close it again.
        tapAt(kRightHalf);
        frames(kSlideFrames);
        tapAt(kLeftHalf);
        frames(kSlideFrames);
        // 3 - 1 = 2 and 3 - 2 = 1 give the drawer that must not move; the shift below turns drawer
        // 1 into bit value 1 and drawer 2 into 2.
        const int other = 3 - c.movedDrawer;
        EXPECT_FLOAT_EQ(drawer(view, c.movedDrawer)->getPositionX(), c.openX);
        EXPECT_EQ(drawer(view, c.movedDrawer)->getTag(), SlidingPanels::OPEN);
        EXPECT_FLOAT_EQ(drawer(view, other)->getPositionX(), 312);
        EXPECT_EQ(openBits(), 1 << (c.movedDrawer - 1));
        closeTop();
    }
}

// An open drawer covers the other half: drawer 1 moves from 312-512 to 112-312 over the knife at
// 212, and drawer 2 from 112-312 to 312-512 over the hammer at 412. An item is therefore free only
// while its own drawer is open and the other is closed.
TEST_F(FanViewTest, TheKnifeIsReachableWithDrawer2AloneOpenAndTheHammerWithDrawer1Alone) {
    struct Step {
        ember::Vec2 tap;  // the front drawer there slides
        int bits;
        bool knife;
        bool hammer;
    };
    // The rows are one chain on a single view, so they cannot be reordered. The bits run 0, 1, 3,
    // 1, 3, 2, 0. No tap lands on a half whose item is free at that moment, so nothing is picked
    // up on the way.
    const Step steps[] = {
        {kRightHalf, 1, false, true},   // drawer 1 opens over the knife
        {kLeftHalf, 3, false, false},   // drawer 2, drawn above drawer 1, opens over the hammer
        {kRightHalf, 1, false, true},   // from both open, closing drawer 2 frees the hammer
        {kLeftHalf, 3, false, false},   //
        {kLeftHalf, 2, true, false},    // from both open, closing drawer 1 frees the knife
        {kRightHalf, 0, false, false},  // drawer 2 closes
    };
    FanView* view = openUnlocked();
    EXPECT_FALSE(knife(view)->isTouchEnabled());
    EXPECT_FALSE(hammer(view)->isTouchEnabled());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.bits);
        tapAt(step.tap);
        frames(kSlideFrames);
        EXPECT_EQ(openBits(), step.bits);
        EXPECT_EQ(knife(view)->isTouchEnabled(), step.knife);
        EXPECT_EQ(hammer(view)->isTouchEnabled(), step.hammer);
    }
    // Six entries of 20, one for each slide: closing sounds the same as opening.
    EXPECT_EQ(played("drawer-open1.m4a"), std::vector<int>(6, 20));
}

// Opening a drawer normally enables the item behind it, so a taken item needs its own check when
// that state comes round again. For the hammer the bits go 1, then 3, then 1; for the knife 2,
// then 0, then 2.
TEST_F(FanViewTest, ATakenItemDoesNotTakeASecondTapWhenItsDrawerOpensAgain) {
    struct Case {
        const char* name;
        ItemManager::ItemType item;
        // A plain function pointer is enough because hammer and knife are static. It is called
        // with the view of the current row, so no widget from an earlier view is kept.
        ember::Widget* (*widget)(const FanView*);
        ember::Vec2 near;  // opens the item's own drawer, then takes the item
        ember::Vec2 far;   // changes the other drawer, before `near` leaves the own one alone open
        int bits;
    };
    const Case cases[] = {
        {"the hammer behind drawer 1", ItemManager::HAMMER, hammer, kRightHalf, kLeftHalf, 1},
        {"the knife behind drawer 2", ItemManager::KNIFE, knife, kLeftHalf, kRightHalf, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgress();
        FanView* view = openUnlocked();
        tapAt(c.near);
        frames(kSlideFrames);
        // The same point now reaches the item, because the first tap has moved the drawer away
        // from it.
        tapAt(c.near);
        frames(kPickUpFrames);
        ASSERT_TRUE(hasGot(c.item));
        removeItemView();
        frames(kItemViewBlockFrames);
        ASSERT_FALSE(isBlocked()) << "the next taps must reach the drawers";

        tapAt(c.far);
        frames(kSlideFrames);
        tapAt(c.near);
        frames(kSlideFrames);
        EXPECT_EQ(openBits(), c.bits);
        EXPECT_FALSE(c.widget(view)->isTouchEnabled());
        closeTop();
    }
}

// The bits are written straight into the store with no game won, so the view must restore open
// drawers from the bits alone. A row replaces the value of the row before: with 2 stored after 1,
// drawer 1 has to be closed again.
TEST_F(FanViewTest, TheDrawersReopenAsTheyWereLeft) {
    struct Case {
        int bits;
        float firstX;
        float secondX;
        bool knife;
        bool hammer;
    };
    const Case cases[] = {
        {0, 312, 312, false, false},
        {1, 112, 312, false, true},
        {2, 312, 512, true, false},
        {3, 112, 512, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        store(Group::FAN, c.bits);
        FanView* view = openReady<FanView>();
        EXPECT_FLOAT_EQ(drawer(view, 1)->getPositionX(), c.firstX);
        EXPECT_FLOAT_EQ(drawer(view, 2)->getPositionX(), c.secondX);
        // The masks pick one drawer out of the value: 3 & 1 and 3 & 2 are both nonzero, so both
        // are OPEN, while 2 & 1 is 0 and leaves drawer 1 CLOSED.
        EXPECT_EQ(drawer(view, 1)->getTag(), c.bits & 1 ? SlidingPanels::OPEN : SlidingPanels::CLOSED);
        EXPECT_EQ(drawer(view, 2)->getTag(), c.bits & 2 ? SlidingPanels::OPEN : SlidingPanels::CLOSED);
        EXPECT_EQ(knife(view)->isTouchEnabled(), c.knife);
        EXPECT_EQ(hammer(view)->isTouchEnabled(), c.hammer);
        closeTop();
    }
}

// The visits share one progress without a reset, so wins and markers pile up from row to row. The
// marker is already set when the view has opened, before the scene has run, and it is what keeps a
// later visit quiet.
TEST_F(FanViewTest, AfterAWonGameTheCornerPlaysItsUnlockingSceneOnceAndEndsItself) {
    struct Visit {
        const char* name;
        std::vector<Type> wonBefore;  // added before this visit
        bool plays;
        // The drum game, MINI_GAME_2, goes with FAN_DRAWER_GAME_2, and the noodle game,
        // MINI_GAME_1, with FAN_DRAWER_GAME_1.
        bool drumMarker;    // 2032 after the visit
        bool noodleMarker;  // 2033 after the visit
    };
    const Visit visits[] = {
        {"the noodle game won", {Type::MINI_GAME_1}, true, false, true},
        {"a later visit", {}, false, false, true},
        {"the drum game won", {Type::MINI_GAME_2}, true, true, true},
        {"both done", {}, false, true, true},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.name);
        // Sounds are forgotten per visit, so that the count below is 0 or 1 for this visit and not
        // a running total.
        ember::Audio::getInstance()->clearCalls();
        for (Type won : v.wonBefore)
            complete(won);
        FanView* view = open<FanView>();
        EXPECT_EQ(isComplete(Type::FAN_DRAWER_GAME_2), v.drumMarker);
        EXPECT_EQ(isComplete(Type::FAN_DRAWER_GAME_1), v.noodleMarker);
        frames(2);
        EXPECT_EQ(isBlocked(), v.plays);
        // Checks at 1.45 s and 1.55 s enclose the sound, and checks at 3.45 s and 3.55 s enclose
        // the end of the view. Between about 3.05 s and the end the corner is still on top but
        // already takes touches.
        seconds(1.45);
        EXPECT_TRUE(played(kUnlockSound).empty());
        seconds(0.1);  // 1.55 s
        EXPECT_EQ(played(kUnlockSound).size(), v.plays ? 1u : 0u);
        seconds(1.5);  // 3.05 s
        EXPECT_FALSE(isBlocked());
        seconds(0.4);
        EXPECT_EQ(top(), view);
        seconds(0.1);  // 3.55 s
        // After a scene the pointer is only compared, never followed, since the view has ended.
        // Without a scene the view has to be closed here, or it would stay beneath the next visit.
        if (v.plays) {
            EXPECT_NE(top(), view) << "ended by itself";
            EXPECT_NE(dynamic_cast<HomeLayer*>(top()), nullptr);
        } else {
            EXPECT_EQ(top(), view);
            closeTop();
        }
        frames(2);
    }
}

// One visit plays one scene and sets one marker, so the noodle game's marker has to wait for the
// second visit.
TEST_F(FanViewTest, WithBothGamesWonBeforeAVisitTheDrumGamesSceneComesFirst) {
    complete(Type::MINI_GAME_1);
    complete(Type::MINI_GAME_2);
    open<FanView>();
    EXPECT_TRUE(isComplete(Type::FAN_DRAWER_GAME_2));
    EXPECT_FALSE(isComplete(Type::FAN_DRAWER_GAME_1));
    // Longer than the roughly 3.5 s after which the first visit ends itself, so the second one
    // does not open over it.
    seconds(3.6);
    open<FanView>();
    EXPECT_TRUE(isComplete(Type::FAN_DRAWER_GAME_1));
}

TEST_F(FanViewTest, ACloseUpOpenedAfterTheScenesBlockerStaysOpenInsteadOfBeingPopped) {
    complete(Type::MINI_GAME_1);
    FanView* view = openReady<FanView>();
    // 3.1 s falls into the gap after the blocker has gone and before the view would end itself.
    // The following second carries the test past that moment with the close-up on top.
    seconds(3.1);
    tapAt(kFan);
    frames(2);
    ASSERT_NE(dynamic_cast<Fan*>(top()), nullptr);
    seconds(1);
    EXPECT_NE(dynamic_cast<Fan*>(top()), nullptr);
    closeTop();
    EXPECT_EQ(top(), view);
    // The ending is dropped, not put off: once the close-up is gone the corner still stays for
    // another 4 s.
    seconds(4);
    EXPECT_EQ(top(), view) << "the scene has played";
}

TEST_F(FanViewTest, TheSocketAndTheFanFollowTheCodeAndThePower) {
    struct Case {
        const char* name;
        std::vector<Type> complete;
        bool plug;
        bool socket;
        int fanOpacity;
        bool cover;
    };
    // "concent" and "input" change places with the power, while the cover "btn" already goes when
    // the code is solved. The middle row keeps the two conditions apart. The fan is hidden by
    // opacity, the other parts by visibility.
    const Case cases[] = {
        {"start", {}, false, true, 0, true},
        {"code solved", {Type::CONCENT_INPUT}, false, true, 0, false},
        {"power on", {Type::CONCENT_INPUT, Type::CONCENT}, true, false, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgress();
        for (Type condition : c.complete)
            complete(condition);
        FanView* view = openReady<FanView>();
        EXPECT_EQ(part(view, "concent")->isVisible(), c.plug);
        EXPECT_EQ(part(view, "input")->isVisible(), c.socket);
        EXPECT_EQ(blades(view)->getOpacity(), c.fanOpacity);
        EXPECT_EQ(part(view, "btn")->isVisible(), c.cover);
        closeTop();
    }
}

// The key's row must run second, because progress is not reset and the key stays got once
// obtained. The fourth picture equals the first, which shows that the three pictures go round.
TEST_F(FanViewTest, WithThePowerOnTheFanTurnsWithTheKeyUntilTheKeyIsGot) {
    struct Case {
        bool keyGot;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {false,
         {"fanView_fan_key1.jpg", "fanView_fan_key2.jpg", "fanView_fan_key3.jpg", "fanView_fan_key1.jpg"}},
        {true, {"fanView_fan1.jpg", "fanView_fan2.jpg", "fanView_fan3.jpg", "fanView_fan1.jpg"}},
    };
    complete(Type::CONCENT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyGot);
        if (c.keyGot) obtain(ItemManager::KEY);
        FanView* view = openReady<FanView>();
        std::vector<std::string> shown = recordFrames(blades(view), 12);
        // Only ever shortens the recording to the four expected pictures. A recording that is too
        // short keeps its length and fails the comparison, instead of being filled up with empty
        // names.
        shown.resize(std::min(shown.size(), c.frames.size()));
        EXPECT_EQ(shown, c.frames);
        closeTop();
    }
}

// Both rows use the same turning view, so the fan must start again after the first close-up for
// the second row to mean anything.
TEST_F(FanViewTest, TheCloseUpsOfTheCornerHaltTheFanUntilTheyClose) {
    struct Case {
        const char* name;
        ember::Vec2 tap;
        std::function<bool(const ObjectLayer*)> opened;
    };
    const Case cases[] = {
        {"the fan", kFan,
         [](const ObjectLayer* layer) { return dynamic_cast<const Fan*>(layer) != nullptr; }},
        {"the hand fan", kHandFan,
         [](const ObjectLayer* layer) {
             // The hand fan's close-up is told by the picture it shows, not by its type. The null
             // test comes first, so a first view of another kind gives false and not a crash.
             auto* picture = dynamic_cast<const ember::ImageView*>(layer->getViews().front());
             return picture && picture->getTextureFile() == "uchiwa_ex.jpg";
         }},
    };
    complete(Type::CONCENT);
    FanView* view = openReady<FanView>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapAt(c.tap);
        frames(2);
        ASSERT_NE(top(), view);
        EXPECT_EQ(top()->getParent(), view);
        EXPECT_TRUE(c.opened(top()));
        // A picture that stands still gives a single entry; a turning fan gives at least four in
        // the same span.
        EXPECT_EQ(recordFrames(blades(view), 12).size(), 1u) << "halted";
        closeTop();
        EXPECT_GE(recordFrames(blades(view), 12).size(), 4u) << "turning again";
    }
}

TEST_F(FanViewTest, TheSocketOpensTheSocketCloseUpWhileThePowerIsOff) {
    FanView* view = openReady<FanView>();
    // No progress is set, so the power is off and the socket is still there to be tapped.
    tapAt(kSocket);
    frames(2);
    ASSERT_NE(dynamic_cast<Concent*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), view);
}

TEST_F(FanViewTest, ClosingTheCornerStopsTheRepaintingAtOnce) {
    complete(Type::CONCENT);
    FanView* view = openReady<FanView>();
    // Makes sure the fan is turning first, as a fan that never moved would also pass the last
    // check.
    ASSERT_GE(recordFrames(blades(view), 12).size(), 4u);
    // The callback does nothing, and the test goes on reading the view, so it relies on the corner
    // outliving its own closing. The counter is checked before another frame has run.
    view->close([] {});
    EXPECT_FLOAT_EQ(view->getCounter(), -1000);
    EXPECT_EQ(recordFrames(blades(view), 12).size(), 1u);
}

// The won game and the power would normally start a scene and the fan, so both paths meet the
// missing parts. The marker must stay unset: a scene that could not play does not count as played.
TEST_F(FanViewTest, AFileWithoutItsPartsLeavesTheCornerInert) {
    complete(Type::MINI_GAME_1);
    complete(Type::CONCENT);
    useDamagedFiles("Objects/damagedfancorner");
    // Has to exist before the view opens, because the missing parts are logged while it opens.
    sumiro::test::LogLines log;
    FanView* view = openReady<FanView>();
    EXPECT_TRUE(log.contains("\"fan\""));
    EXPECT_TRUE(log.contains("tag 1"));
    tapAt(kOutside);  // the file's one part, "obj"
    // 4 s is past the 3.5 s at which a running scene would have ended the view.
    seconds(4);
    EXPECT_EQ(top(), view);
    EXPECT_FALSE(isComplete(Type::FAN_DRAWER_GAME_1));
}

}  // namespace

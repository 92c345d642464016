/*
 * Enters piece counts from 1 to 4 into four slots by tapping, and follows what happens once they
 * read 2, 4, 1, 3. The entry is a static vector of KokeshiShelf, so a test can set it before any
 * view is open. A right entry must stand for half a second with the back button locked; then the
 * shelf is solved, input is blocked, and the cabinet opens to give up the doll. The three frame
 * constants are the successive stages of that sequence, and tests add them up to reach a given
 * moment.
 */
#include "Objects/KokeshiShelf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "ember/Audio.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::GameSceneFixture;

// Where the stand-in pack puts the parts: four slots in a row, the cabinet below them with its
// doors closed at x 245 and 395, the doll lying behind its front.
ember::Vec2 slotAt(int index) {
    // Slots are counted from 0 here and lie 140 apart: x 110, 250, 390 and 530.
    return {110 + 140.0f * static_cast<float>(index), 540};
}
const ember::Vec2 kCabinet(320, 200);
constexpr float kLeftClosed = 245;
constexpr float kRightClosed = 395;
constexpr float kDoorWidth = 150;

constexpr int kSettleFrames = 30;  // the first frame count to sum past half a second
constexpr int kDoorsFrames = 90;   // 1.5 s
constexpr int kSlideFrames = 12;   // 0.2 s

class KokeshiShelfTest : public GameSceneFixture {
protected:
    static ember::Widget* slot(const KokeshiShelf* shelf, int index) {
        // Index 0 is the part named "1".
        return part(shelf, std::to_string(index + 1));
    }
    // The number of pieces each slot shows.
    static std::vector<int> shown(const KokeshiShelf* shelf) {
        std::vector<int> counts;
        for (int index = 0; index < 4; ++index) {
            int visible = 0;
            // Visible children are counted, not identified, so the result compares directly with
            // the entry.
            for (ember::Node* piece : slot(shelf, index)->getChildren())
                visible += piece->isVisible();
            counts.push_back(visible);
        }
        return counts;
    }
    // The answer but for the last slot, which one more tap sets right.
    static void oneTapShort() { KokeshiShelf::currentKokeshiShelf = {2, 4, 1, 2}; }
};

TEST_F(KokeshiShelfTest, EachTapAddsAPieceAndFourWrapsToOne) {
    KokeshiShelf* shelf = openReady<KokeshiShelf>();
    EXPECT_EQ(shown(shelf), (std::vector<int>{1, 1, 1, 1}));
    // The entries passed through, such as 1, 4, 1, 1, never equal the answer, so no solve can
    // interfere with the taps.
    for (int expected : {2, 3, 4, 1}) {
        SCOPED_TRACE(expected);
        tapAt(slotAt(1));
        EXPECT_EQ(KokeshiShelf::currentKokeshiShelf, (std::vector<int>{1, expected, 1, 1}));
        EXPECT_EQ(shown(shelf), KokeshiShelf::currentKokeshiShelf);
    }
    EXPECT_EQ(played("vanity_btn.mp3"), (std::vector<int>{100, 100, 100, 100}));
}

TEST_F(KokeshiShelfTest, TheSlotsShowTheEntryTheAnswerOnceSolvedAndEveryPieceAfterTheClear) {
    struct Case {
        const char* name;
        bool solved;
        bool cleared;
        std::vector<int> shown;
    };
    // The same entry is stored in all three cases, so any difference in what is shown comes from
    // the progress flags.
    const Case cases[] = {
        {"the entry", false, false, {3, 1, 4, 2}},
        {"the answer once solved", true, false, {2, 4, 1, 3}},
        {"every piece after the clear", false, true, {4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the solved flag of the second case would still be set in the third.
        resetProgress();
        KokeshiShelf::currentKokeshiShelf = {3, 1, 4, 2};
        if (c.solved) complete(Type::KOKESHI_SHELF);
        if (c.cleared) complete(Type::GAME_CLEAR);
        KokeshiShelf* shelf = openReady<KokeshiShelf>();
        EXPECT_EQ(shown(shelf), c.shown);
        closeTop();
    }
}

TEST_F(KokeshiShelfTest, TheCabinetOpensHalfASecondAfterTheTapThatCompletesTheAnswer) {
    oneTapShort();
    KokeshiShelf* shelf = openReady<KokeshiShelf>();
    tapAt(slotAt(3));
    // One frame short of the settle time the back button is locked and nothing is solved yet; the
    // next frame solves it.
    frames(kSettleFrames - 1);
    EXPECT_TRUE(backLocked());
    EXPECT_FALSE(isComplete(Type::KOKESHI_SHELF));

    frames(1);
    EXPECT_TRUE(isComplete(Type::KOKESHI_SHELF));
    EXPECT_FALSE(backLocked());
    // The input block takes over from the back lock for the 90 + 12 = 102 frames, 1.7 s, of the
    // opening.
    EXPECT_TRUE(isBlocked());
    EXPECT_EQ(played("correct.mp3"), std::vector<int>{100});
    for (int index = 0; index < 4; ++index)
        EXPECT_FALSE(slot(shelf, index)->isTouchEnabled());

    // The shut front "obj" stays for 89 frames after the solve; on the 90th it goes, the doll
    // appears and the drawer sound plays, all together.
    frames(kDoorsFrames - 1);
    EXPECT_TRUE(part(shelf, "obj")->isVisible());
    EXPECT_TRUE(played("drawer-open1.m4a").empty());
    frames(1);
    EXPECT_FALSE(part(shelf, "obj")->isVisible());
    EXPECT_TRUE(part(shelf, "item")->isVisible());
    EXPECT_EQ(played("drawer-open1.m4a"), std::vector<int>{50});
    frames(kSlideFrames - 1);
    EXPECT_TRUE(isBlocked()) << "until 1.7 s, when the doors stand open";
    frames(1);
    EXPECT_FALSE(isBlocked());
    // The doors end one door width out: 245 - 150 = 95 and 395 + 150 = 545.
    EXPECT_FLOAT_EQ(part(shelf, "left")->getPositionX(), kLeftClosed - kDoorWidth);
    EXPECT_FLOAT_EQ(part(shelf, "right")->getPositionX(), kRightClosed + kDoorWidth);

    // With the doors open and the block over, the same spot now picks up the doll.
    tapAt(kCabinet);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::KOKESHI));
}

TEST_F(KokeshiShelfTest, ATapThatSpoilsTheAnswerWithinTheHalfSecondCancelsTheReward) {
    oneTapShort();
    KokeshiShelf* shelf = openReady<KokeshiShelf>();
    tapAt(slotAt(3));
    // The spoiling tap comes 28 frames in, two before the solve, and turns the entry into 3, 4, 1,
    // 3.
    frames(kSettleFrames - 2);
    EXPECT_TRUE(backLocked());
    tapAt(slotAt(0));
    frames(1);
    EXPECT_FALSE(backLocked());
    // Four settle times, so a check that was merely postponed would still show up.
    frames(kSettleFrames * 4);
    EXPECT_FALSE(isComplete(Type::KOKESHI_SHELF));
    EXPECT_TRUE(part(shelf, "obj")->isVisible());
}

TEST_F(KokeshiShelfTest, PressingTheShutCabinetPartsItsDoorsAndShowsTheDollUntilReleased) {
    KokeshiShelf* shelf = openReady<KokeshiShelf>();
    auto* stage = ember::Stage::getInstance();
    EXPECT_FALSE(part(shelf, "item")->isVisible());
    // The touch is begun and ended by hand, since the state between the two is what matters.
    stage->touchBegan(kCabinet);
    frames(1);
    // The doors part by 10 on each side, to x 235 and 405.
    EXPECT_FLOAT_EQ(part(shelf, "left")->getPositionX(), kLeftClosed - 10);
    EXPECT_FLOAT_EQ(part(shelf, "right")->getPositionX(), kRightClosed + 10);
    EXPECT_TRUE(part(shelf, "item")->isVisible());
    stage->touchEnded(kCabinet);
    frames(1);
    EXPECT_FLOAT_EQ(part(shelf, "left")->getPositionX(), kLeftClosed);
    EXPECT_FLOAT_EQ(part(shelf, "right")->getPositionX(), kRightClosed);
    EXPECT_FALSE(part(shelf, "item")->isVisible());
    // A press and release on the unsolved cabinet shows the doll but doesn't hand it over.
    EXPECT_FALSE(hasGot(ItemManager::KOKESHI));
    EXPECT_TRUE(ember::Audio::getInstance()->getCalls().empty());
}

TEST_F(KokeshiShelfTest, APressHeldWhileTheCabinetOpensLeavesTheDollInView) {
    oneTapShort();
    KokeshiShelf* shelf = openReady<KokeshiShelf>();
    tapAt(slotAt(3));
    auto* stage = ember::Stage::getInstance();
    // The press begins in the settling half second, while the cabinet is still shut, and so meets
    // the opening sequence midway.
    stage->touchBegan(kCabinet);
    // 30 + 90 + 12 = 132 frames bring the doors to their open places with the finger still down.
    frames(kSettleFrames + kDoorsFrames + kSlideFrames);
    stage->touchEnded(kCabinet);
    frames(1);
    // The release would normally hide the doll and put the doors back at 245 and 395; once the
    // cabinet is open it must do neither.
    EXPECT_TRUE(part(shelf, "item")->isVisible());
    EXPECT_FLOAT_EQ(part(shelf, "left")->getPositionX(), kLeftClosed - kDoorWidth);
    EXPECT_FLOAT_EQ(part(shelf, "right")->getPositionX(), kRightClosed + kDoorWidth);
}

TEST_F(KokeshiShelfTest, ASolvedShelfReopensWithTheCabinetOpenAndIgnoresTaps) {
    struct Case {
        const char* name;
        bool dollTaken;
    };
    // Taking the doll isn't undone between cases, so the case that still has it comes first.
    const Case cases[] = {{"the doll still there", false}, {"the doll taken", true}};
    complete(Type::KOKESHI_SHELF);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dollTaken) obtain(ItemManager::KOKESHI);
        KokeshiShelf* shelf = openReady<KokeshiShelf>();
        EXPECT_FALSE(part(shelf, "obj")->isVisible());
        EXPECT_EQ(part(shelf, "item")->isVisible(), !c.dollTaken);
        EXPECT_FLOAT_EQ(part(shelf, "left")->getPositionX(), kLeftClosed - kDoorWidth);
        EXPECT_FLOAT_EQ(part(shelf, "right")->getPositionX(), kRightClosed + kDoorWidth);
        shelf->loadLayer();  // a second refresh leaves the doors where they are
        // Shifting the doors a second time would put the left one at 95 - 150 = -55.
        EXPECT_FLOAT_EQ(part(shelf, "left")->getPositionX(), kLeftClosed - kDoorWidth);
        tapAt(slotAt(0));
        frames(kSettleFrames + 1);
        // The solved shelf shows the answer, but the stored entry is still the default, so a tap
        // that got through would be seen here.
        EXPECT_EQ(KokeshiShelf::currentKokeshiShelf, KokeshiShelf::DEFAULT_KOKESHI_SHELF);
        EXPECT_FALSE(backLocked());
        closeTop();
    }
    EXPECT_TRUE(played("vanity_btn.mp3").empty());
}

TEST_F(KokeshiShelfTest, ASlotWithoutANumberIsLoggedAndLeftInertAndAShelfWithoutACabinetStillSettles) {
    sumiro::test::LogLines logs;
    useDamagedFiles("Objects/damagedviews");
    oneTapShort();
    KokeshiShelf* shelf = open<KokeshiShelf>();
    // The tags cover both ends of the int range and -1, so a slot number is checked at values
    // where plain arithmetic on it could overflow.
    EXPECT_TRUE(logs.contains("slot \"1\" has no slot number (tag 2147483647)"));
    EXPECT_TRUE(logs.contains("slot \"2\" has no slot number (tag -1)"));
    EXPECT_TRUE(logs.contains("slot \"3\" has no slot number (tag -2147483648)"));
    EXPECT_TRUE(logs.contains("no \"obj\" under"));
    frames(2);
    tapAt(slotAt(1));
    // Slot 2 is tapped without effect, which leaves the entry one tap short for slot 4 to
    // complete.
    EXPECT_EQ(KokeshiShelf::currentKokeshiShelf, (std::vector<int>{2, 4, 1, 2}));
    tapAt(slotAt(3));
    frames(kSettleFrames + kDoorsFrames + kSlideFrames);
    EXPECT_TRUE(isComplete(Type::KOKESHI_SHELF));
    // With no "obj" to hide, the sequence still runs to its end and shows the doll.
    EXPECT_TRUE(part(shelf, "item")->isVisible());
}

}  // namespace

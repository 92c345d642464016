/*
 * Checks the altar close-up: what it draws from stored progress, when its doors fade in, when the
 * picture opens and which close-ups its parts lead to. Each test first records items as used and
 * conditions as complete, then opens the view, because the view takes its look and its timed steps
 * from that state. Time advances through frames(), and most limits are checked a few frames on
 * either side. The top of the object layer stack tells which close-up is showing.
 */
#include "Objects/AltarView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "Objects/AltarInput.h"
#include "Objects/IncenseSticker.h"
#include "Objects/Picture.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the lock on the altar's doors, the table below.
const ember::Vec2 kLock(320, 480);
const ember::Vec2 kTable(320, 140);
const ember::Vec2 kThirdStick(440, 380);  // in the incense holder

// Delays are counted in frames at 60 to the second, so 3 * kSecondFrames - 2 means two frames
// short of three seconds.
constexpr int kSecondFrames = 60;

class AltarViewTest : public GameSceneFixture {
protected:
    static ember::Widget* altar(const AltarView* view) { return part(view, "open"); }
    // Whether the top of the stack is a picture opened by the altar view.
    bool pictureOnTop(const AltarView* view) const {
        // The cast comes first so that the parent is asked for only when the top really is a
        // picture.
        return dynamic_cast<Picture*>(top()) != nullptr && top()->getParent() == view;
    }
};

TEST_F(AltarViewTest, DrawsTheDoorsTheLockAndThePlacedAndLitSticksFromTheState) {
    struct Stick {
        bool shown;
        bool lit;
    };
    struct Case {
        const char* name;
        std::vector<ItemManager::ItemType> used;
        std::vector<Type> complete;
        int altarOpacity;
        bool lockShown;
        std::vector<Stick> sticks;
    };
    // A used box shows its stick, and the matching INCENSE condition lights it. The middle case
    // leaves box 2 out, so a view that merely counted the boxes would draw the wrong stick.
    const Case cases[] = {
        {"start", {}, {}, 0, true, {{false, false}, {false, false}, {false, false}}},
        {"boxes 1 and 3 placed, stick 3 lit",
         {ItemManager::INSENCE_STICKER_1, ItemManager::INSENCE_STICKER_3},
         {Type::INCENSE_3},
         0,
         true,
         {{true, false}, {false, false}, {true, true}}},
        {"altar open",
         {},
         {Type::ALTAR_INPUT, Type::ALTAR_VIEW},
         255,
         false,
         {{false, false}, {false, false}, {false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgress();
        for (ItemManager::ItemType item : c.used)
            use(item);
        for (Type condition : c.complete)
            complete(condition);
        AltarView* view = openReady<AltarView>();
        EXPECT_EQ(altar(view)->getOpacity(), c.altarOpacity);
        EXPECT_EQ(part(view, "input")->isVisible(), c.lockShown);
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            const std::string name = std::to_string(n);
            // The parts are named from 1, the expected values are indexed from 0.
            const Stick& expected = c.sticks[static_cast<size_t>(n - 1)];
            EXPECT_EQ(part(view, name)->isVisible(), expected.shown);
            EXPECT_EQ(partOf(view, name, "fire")->isVisible(), expected.lit);
            ASSERT_NE(particleOf(view, name), nullptr);
            EXPECT_EQ(particleOf(view, name)->isVisible(), expected.lit);
            EXPECT_TRUE(particleOf(view, name)->isAutoRemoveOnFinish());
        }
        // The view has to go before the next case, which resets the progress and opens a new one.
        closeTop();
    }
}

TEST_F(AltarViewTest, BackFromTheSolvedLockTheDoorsFadeInAfterASecondAndNoPictureWithoutTheMatch) {
    complete(Type::ALTAR_INPUT);
    AltarView* view = open<AltarView>();
    // The condition is recorded as soon as the view opens, not when the fade ends, so leaving
    // early does not bring the fade back.
    EXPECT_TRUE(isComplete(Type::ALTAR_VIEW));
    EXPECT_FALSE(part(view, "input")->isVisible());
    frames(kSecondFrames);
    EXPECT_EQ(altar(view)->getOpacity(), 0);
    frames(kSecondFrames / 2);
    // Halfway through a one-second fade the opacity is near 127. The wide range allows for a frame
    // of offset.
    EXPECT_GT(altar(view)->getOpacity(), 100);
    EXPECT_LT(altar(view)->getOpacity(), 155);
    frames(kSecondFrames / 2 + 1);
    EXPECT_EQ(altar(view)->getOpacity(), 255);
    // The match has not been used, so even five more seconds must bring no picture.
    frames(kSecondFrames * 5);
    EXPECT_EQ(top(), view);

    closeTop();
    view = openReady<AltarView>();
    EXPECT_EQ(altar(view)->getOpacity(), 255);
    EXPECT_EQ(view->getNumberOfRunningActions(), 0u);
}

// The three seconds are one of waiting, one of fading in and one more before the picture. The
// picture is absent at frame 178 and present by frame 181.
TEST_F(AltarViewTest, WithTheSticksBurntThePictureOpensThreeSecondsAfterTheLockIsSolved) {
    use(ItemManager::MATCH);
    complete(Type::ALTAR_INPUT);
    AltarView* view = open<AltarView>();
    frames(3 * kSecondFrames - 2);
    EXPECT_EQ(top(), view);
    frames(3);
    EXPECT_TRUE(pictureOnTop(view));
    EXPECT_TRUE(isComplete(Type::PICTURE));
}

TEST_F(AltarViewTest, TheOpenAltarShowsThePictureOnceASecondAfterARefreshAndNeverAgain) {
    use(ItemManager::MATCH);
    complete(Type::ALTAR_INPUT);
    // With ALTAR_VIEW already complete the doors are open from the start, so only the last of the
    // three seconds remains.
    complete(Type::ALTAR_VIEW);
    AltarView* view = open<AltarView>();
    frames(kSecondFrames - 2);
    EXPECT_EQ(top(), view);
    frames(3);
    ASSERT_TRUE(pictureOnTop(view));
    frames(5 * kSecondFrames + 2);  // the picture closes itself
    EXPECT_EQ(top(), view);
    frames(5 * kSecondFrames);
    EXPECT_EQ(top(), view);

    closeTop();
    openReady<AltarView>();
    // The new view starts from the same open altar and used match, yet the picture must not come a
    // second time.
    frames(5 * kSecondFrames);
    EXPECT_EQ(dynamic_cast<Picture*>(top()), nullptr);
}

TEST_F(AltarViewTest, LightingTheLastStickAtTheOpenAltarEndsTheHolderAndThePictureFollows) {
    for (ItemManager::ItemType box :
         {ItemManager::INSENCE_STICKER_1, ItemManager::INSENCE_STICKER_2, ItemManager::INSENCE_STICKER_3})
        use(box);
    // Leaves the third stick as the only one unlit, so a single tap with the match completes the
    // set.
    for (Type condition : {Type::INCENSE_1, Type::INCENSE_2, Type::ALTAR_INPUT, Type::ALTAR_VIEW})
        complete(condition);
    select(ItemManager::MATCH);
    AltarView* view = openReady<AltarView>();
    tapAt(kTable);
    frames(2);
    ASSERT_NE(dynamic_cast<IncenseSticker*>(top()), nullptr);

    tapAt(kThirdStick);
    EXPECT_TRUE(isComplete(Type::INCENSE_3));
    // The match is used up and deselected at once, while the holder stays open for its four
    // seconds.
    EXPECT_TRUE(hasUsed(ItemManager::MATCH));
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), ItemManager::NONE);
    // Counted from the tap, the holder is still on top at frame 238 and gone by 242. The picture
    // is absent at frame 298 and there by 301, one second after the holder closes.
    frames(4 * kSecondFrames - 2);
    EXPECT_NE(dynamic_cast<IncenseSticker*>(top()), nullptr);
    frames(4);
    EXPECT_EQ(top(), view);
    frames(kSecondFrames - 4);
    EXPECT_EQ(top(), view);
    frames(3);
    EXPECT_TRUE(pictureOnTop(view));
    frames(5 * kSecondFrames + 2);
    EXPECT_EQ(top(), view);
    EXPECT_TRUE(isBlocked());  // the holder's blocker stands until 10.5 s
    // Brings the count from 603 to 633 frames, just past the 630 at which the blocker ends.
    frames(kSecondFrames / 2);
    EXPECT_FALSE(isBlocked());
}

TEST_F(AltarViewTest, TheLockAndTheTableOpenTheirCloseUps) {
    AltarView* view = openReady<AltarView>();
    tapAt(kLock);
    frames(2);
    ASSERT_NE(dynamic_cast<AltarInput*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), view);
    // The lock's close-up covers the view, so it has to be closed before the table can take a tap.
    closeTop();
    tapAt(kTable);
    frames(2);
    ASSERT_NE(dynamic_cast<IncenseSticker*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), view);
}

}  // namespace

/*
 * Places three incense sticks, lights them with the match, and checks item use, progress, sound,
 * opacity and the input block. A placed stick is known by its used box and a lit one by its own
 * progress flag, so tests call use and complete before opening the view to start from a given
 * state. A tap acts on the selected item, so select has to come first. Time is counted in frames,
 * 60 to a second.
 */
#include "Objects/IncenseSticker.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameSceneFixture.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the three sticks side by side, the match beside them.
const ember::Vec2 kSticks[] = {{200, 380}, {320, 380}, {440, 380}};

constexpr int kSecondFrames = 60;

class IncenseStickerTest : public GameSceneFixture {
protected:
    static ember::Widget* stick(const IncenseSticker* view, int n) { return part(view, std::to_string(n)); }
    static ember::Node* fire(const IncenseSticker* view, int n) {
        return partOf(view, std::to_string(n), "fire");
    }
    static ember::Particle* smoke(const IncenseSticker* view, int n) {
        return particleOf(view, std::to_string(n));
    }
    static ember::Widget* match(const IncenseSticker* view) { return part(view, "match"); }
    static ember::Particle* flame(const IncenseSticker* view) { return particleOf(view, "match"); }
    // Sticks are numbered from 1, like their part names, while kSticks is indexed from 0.
    void tapStick(int n) { tapAt(kSticks[n - 1]); }
    // Waits out a block begun by a tap, so that the next tap counts.
    void waitSeconds(int seconds) { frames(seconds * kSecondFrames + 1); }
};

TEST_F(IncenseStickerTest, ASelectedBoxPlacesItsOwnStickWhicheverIsTapped) {
    struct Case {
        ItemManager::ItemType box;
        int tapped;
        int placed;
    };
    // The first two cases tap a stick other than the one the box belongs to, so placing by tapped
    // position would fail them.
    const Case cases[] = {
        {ItemManager::INSENCE_STICKER_3, 1, 3},
        {ItemManager::INSENCE_STICKER_1, 3, 1},
        {ItemManager::INSENCE_STICKER_2, 2, 2},
    };
    IncenseSticker* view = openReady<IncenseSticker>();
    int placed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Checked before each placement, so the flag must still be unset when two of the three
        // sticks stand.
        EXPECT_FALSE(isComplete(Type::INCENSE_PLACED));
        select(c.box);
        tapStick(c.tapped);
        EXPECT_TRUE(hasUsed(c.box));
        EXPECT_TRUE(isBlocked());
        // The recorded sounds add up over the loop, hence a running count of 1, 2, 3 rather than 1
        // each time.
        EXPECT_EQ(played("dhukushi.mp3").size(), static_cast<size_t>(++placed));
        frames(kSecondFrames / 2);
        // After 30 of the fade's 60 frames the opacity is near 255 / 2 = 127; the bounds of 100
        // and 155 leave room for a frame or two either way.
        EXPECT_GT(stick(view, c.placed)->getOpacity(), 100);
        EXPECT_LT(stick(view, c.placed)->getOpacity(), 155);
        waitSeconds(1);
        EXPECT_EQ(stick(view, c.placed)->getOpacity(), 255);
        EXPECT_FALSE(isBlocked());
    }
    EXPECT_EQ(played("dhukushi.mp3"), (std::vector<int>{50, 50, 50}));
    EXPECT_TRUE(isComplete(Type::INCENSE_PLACED));
    EXPECT_FALSE(isComplete(Type::INCENSE_1));
}

TEST_F(IncenseStickerTest, TheMatchLightsAPlacedStickWhileItsFlameAndThenItsSmokeShow) {
    use(ItemManager::INSENCE_STICKER_1);
    select(ItemManager::MATCH);
    IncenseSticker* view = openReady<IncenseSticker>();
    tapStick(1);
    EXPECT_TRUE(isComplete(Type::INCENSE_1));
    EXPECT_FALSE(hasUsed(ItemManager::MATCH));  // two sticks are still to be lit
    EXPECT_EQ(match(view)->getPosition(), stick(view, 1)->getPosition());
    EXPECT_TRUE(isBlocked());
    // The flame is still hidden 28 frames after the tap and shows after 31, which pins its start
    // to about half a second.
    frames(kSecondFrames / 2 - 2);
    EXPECT_FALSE(flame(view)->isVisible());
    frames(3);
    EXPECT_TRUE(flame(view)->isVisible());
    // Now 61 frames after the tap: the stick's fire is fully drawn while the match is still there,
    // and the smoke has to wait.
    frames(kSecondFrames / 2);
    EXPECT_EQ(fire(view, 1)->getOpacity(), 255);
    EXPECT_EQ(match(view)->getOpacity(), 255);
    EXPECT_FALSE(smoke(view, 1)->isVisible());
    // At 121 frames, two seconds in, the flame has given way to the smoke.
    frames(kSecondFrames);
    EXPECT_FALSE(flame(view)->isVisible());
    EXPECT_TRUE(smoke(view, 1)->isVisible());
    // At 181 frames the match has faded out and the block is over, so the whole lighting takes
    // about three seconds.
    frames(kSecondFrames);
    EXPECT_EQ(match(view)->getOpacity(), 0);
    EXPECT_FALSE(isBlocked());
}

TEST_F(IncenseStickerTest, TheMatchDoesNothingOnAnUnplacedOrLitStickAndNoItemOrAnotherDoesNothing) {
    // Stick 1 starts lit, stick 2 placed but unlit, and stick 3 unplaced.
    use(ItemManager::INSENCE_STICKER_1);
    complete(Type::INCENSE_1);
    use(ItemManager::INSENCE_STICKER_2);
    IncenseSticker* view = openReady<IncenseSticker>();
    struct Case {
        const char* name;
        ItemManager::ItemType selected;
        int stick;
    };
    const Case cases[] = {
        {"no item on a placed stick", ItemManager::NONE, 2},
        {"another item on a placed stick", ItemManager::KEY, 2},
        {"an item of the lowest id on a placed stick", static_cast<ItemManager::ItemType>(INT_MIN), 2},
        {"the match on an unplaced stick", ItemManager::MATCH, 3},
        {"the match on a lit stick", ItemManager::MATCH, 1},
    };
    // The item bar looks the id of the lowest row up and finds no such item.
    expectAssert("Item.csv holds no row -2147483648");
    expectAssert("not found ID =-2147483648");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing in the loop clears a selection, so the case without an item has to come first in
        // the table.
        if (c.selected != ItemManager::NONE) select(c.selected);
        tapStick(c.stick);
        frames(1);
        EXPECT_FALSE(isBlocked());
        // No running action means the match never set off towards the stick.
        EXPECT_EQ(match(view)->getNumberOfRunningActions(), 0u);
    }
    EXPECT_FALSE(isComplete(Type::INCENSE_2));
    EXPECT_FALSE(isComplete(Type::INCENSE_3));
    EXPECT_TRUE(played("dhukushi.mp3").empty());
}

TEST_F(IncenseStickerTest, LightingTheLastStickUsesTheMatchUpAndWithTheAltarShutTheViewStays) {
    for (ItemManager::ItemType box :
         {ItemManager::INSENCE_STICKER_1, ItemManager::INSENCE_STICKER_2, ItemManager::INSENCE_STICKER_3})
        use(box);
    // Sticks 1 and 3 are lit beforehand, which leaves stick 2 as the last one.
    complete(Type::INCENSE_1);
    complete(Type::INCENSE_3);
    select(ItemManager::MATCH);
    IncenseSticker* view = openReady<IncenseSticker>();
    tapStick(2);
    EXPECT_TRUE(IncenseSticker::isAllFire());
    EXPECT_TRUE(hasUsed(ItemManager::MATCH));
    // Using the match up also clears the selection, so no used item stays in hand.
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), ItemManager::NONE);
    // Ten seconds is far longer than the three that lighting takes, so a late change of view would
    // be noticed.
    frames(10 * kSecondFrames);
    EXPECT_EQ(top(), view);
    EXPECT_FALSE(isBlocked());
}

TEST_F(IncenseStickerTest, ReopeningDrawsPlacedAndLitSticksAtOnceWithoutAnimation) {
    use(ItemManager::INSENCE_STICKER_1);
    use(ItemManager::INSENCE_STICKER_2);
    complete(Type::INCENSE_1);
    // No frames are run between opening and the checks, so the values must be right without any
    // fade having had time to play.
    IncenseSticker* view = open<IncenseSticker>();
    const struct {
        // The rows stand for a lit stick, a placed but unlit one, and an unplaced one.
        int opacity, fire;
        bool smoke;
    } expected[] = {{255, 255, true}, {255, 0, false}, {0, 0, false}};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(stick(view, n)->getOpacity(), expected[n - 1].opacity);
        EXPECT_EQ(fire(view, n)->getOpacity(), expected[n - 1].fire);
        EXPECT_EQ(smoke(view, n)->isVisible(), expected[n - 1].smoke);
        EXPECT_EQ(stick(view, n)->getNumberOfRunningActions(), 0u);
    }
    EXPECT_FALSE(isComplete(Type::INCENSE_PLACED));
}

TEST_F(IncenseStickerTest, AFlameThatHasRemovedItselfIsLeftAloneWhenAStickIsLit) {
    use(ItemManager::INSENCE_STICKER_1);
    select(ItemManager::MATCH);
    IncenseSticker* view = openReady<IncenseSticker>();
    flame(view)->setDuration(0.1f);  // a finite emission ends and removes the emitter
    flame(view)->resetSystem();
    // 0.1 s is 6 frames, so 10 outlast the emission.
    frames(10);
    // Stops the test here if the emitter is still there, since the rest would then not exercise
    // lighting without a flame.
    ASSERT_EQ(flame(view), nullptr);
    tapStick(1);
    frames(2 * kSecondFrames + 1);
    EXPECT_TRUE(smoke(view, 1)->isVisible());
}

TEST_F(IncenseStickerTest, AFileMissingSticksAndTheMatchLogsThemAndStillPlacesAndLights) {
    // Has to exist before the view opens, because the missing parts are logged during opening.
    sumiro::test::LogLines logs;
    useDamagedFiles("Objects/damagedbackwall");
    use(ItemManager::INSENCE_STICKER_3);
    IncenseSticker* view = openReady<IncenseSticker>();
    EXPECT_TRUE(logs.contains("no \"2\" under"));
    EXPECT_TRUE(logs.contains("no \"match\" under"));
    EXPECT_TRUE(logs.contains("\"particle\" is not of the kind"));

    select(ItemManager::INSENCE_STICKER_2);  // its stick is missing
    tapStick(1);
    // The box is used up even though there is no stick to fade in: progress doesn't depend on the
    // drawing.
    EXPECT_TRUE(hasUsed(ItemManager::INSENCE_STICKER_2));
    // Outlasts the one-second block of the placement; the tap on stick 3 would otherwise not
    // count.
    frames(kSecondFrames + 1);
    select(ItemManager::MATCH);
    tapStick(3);  // stick 3 has no fire
    EXPECT_TRUE(isComplete(Type::INCENSE_3));
    // The smoke comes at the two-second mark, as with a complete file, though neither match nor
    // fire could be shown.
    frames(2 * kSecondFrames + 1);
    EXPECT_TRUE(smoke(view, 3)->isVisible());
}

}  // namespace

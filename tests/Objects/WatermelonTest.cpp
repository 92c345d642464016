/*
 * Checks what a tap on the watermelon does with and without the knife, and how the view looks when
 * it is opened in different game states. The tests arrange the bar, the used items or the altar
 * entry first, then open the view and tap. After the tap they step the game frame by frame,
 * reading the fruit, the knife, the sounds and the blocker. Sixty frames make a second, so the
 * checks fall a few frames either side of a full or half second.
 */
#include "Objects/Watermelon.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"
#include "Objects/AltarInput.h"

namespace {

using sumiro::test::GameSceneFixture;

const ember::Vec2 kWatermelon(320, 300);

class WatermelonTest : public GameSceneFixture {
protected:
    static ember::Widget* fruit(const Watermelon* view) { return part(view, "watermelon"); }
    static ember::Widget* knife(const Watermelon* view) { return part(view, "action_"); }
};

TEST_F(WatermelonTest, TheKnifeCutsTheWatermelonInFiveAndAHalfSeconds) {
    struct Check {
        int frame;
        int fruitOpacity;
        size_t cuts;
        size_t greats;
        bool blocked;
    };
    const Check checks[] = {
        {1, 0, 0, 0, true},     {178, 0, 0, 0, true},   {182, 0, 1, 0, true},    {238, 0, 1, 0, true},
        {302, 255, 1, 1, true}, {328, 255, 1, 1, true}, {332, 255, 1, 1, false},
    };
    // The knife has to be the selected item when the tap lands; the tap uses it up and leaves
    // nothing selected.
    select(ItemManager::KNIFE);
    Watermelon* view = openReady<Watermelon>();
    tapAt(kWatermelon);
    EXPECT_TRUE(hasUsed(ItemManager::KNIFE));
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), ItemManager::NONE);
    int frame = 0;
    for (const Check& check : checks) {
        SCOPED_TRACE(check.frame);
        // Check frames are counted from the tap, so only the difference is stepped: from 1 to 178
        // that is 177 frames. The pair 328 and 332 encloses frame 330, the five and a half seconds
        // after which the blocker goes.
        frames(check.frame - frame);
        frame = check.frame;
        EXPECT_EQ(fruit(view)->getOpacity(), check.fruitOpacity);
        EXPECT_EQ(played("cut.mp3").size(), check.cuts);
        EXPECT_EQ(played("greate.mp3").size(), check.greats);
        EXPECT_EQ(isBlocked(), check.blocked);
    }
    EXPECT_EQ(played("cut.mp3"), std::vector<int>{50});
    EXPECT_EQ(played("greate.mp3"), std::vector<int>{100});
    EXPECT_FLOAT_EQ(knife(view)->getPositionX(), 420);
    EXPECT_FLOAT_EQ(knife(view)->getPositionY(), 320);
    EXPECT_FLOAT_EQ(knife(view)->getRotation(), 32);
    EXPECT_EQ(knife(view)->getOpacity(), 0);
}

TEST_F(WatermelonTest, WithoutTheKnifeATapDoesNothing) {
    select(ItemManager::MATCH);
    Watermelon* view = openReady<Watermelon>();
    tapAt(kWatermelon);
    // Longer than the 332 frames the cut needs, so a reaction that merely starts late would show
    // up as well.
    frames(360);
    EXPECT_EQ(fruit(view)->getOpacity(), 0);
    EXPECT_FALSE(hasUsed(ItemManager::KNIFE));
    EXPECT_FALSE(hasUsed(ItemManager::MATCH));
    EXPECT_TRUE(played("cut.mp3").empty());
}

TEST_F(WatermelonTest, TheCutResetsTheAltarEntryOnlyWhenItWasAlreadyTheAnswer) {
    struct Case {
        const char* name;
        std::vector<int> entry;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"the answer", AltarInput::CORRECT_PASSWORDS, AltarInput::DEFAULT_PASSWORDS},
        {"another entry", {2, 9, 4}, {2, 9, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AltarInput::currentPasswords = c.entry;
        select(ItemManager::KNIFE);
        openReady<Watermelon>();
        tapAt(kWatermelon);
        // Read straight after the tap, before another frame passes: the altar entry changes at the
        // tap and not at the end of the cut.
        EXPECT_EQ(AltarInput::currentPasswords, c.after);
        // Runs past frame 332, where the blocker is gone, before the view is closed for the next
        // case.
        frames(340);
        closeTop();
    }
}

TEST_F(WatermelonTest, TheCutFruitAndTheSmokeShowFromTheGameState) {
    struct Case {
        const char* name;
        bool cut;
        bool lit;
    };
    const Case cases[] = {{"uncut", false, false}, {"cut", true, false}, {"cut and lit", true, true}};
    // Used items stay used from one case to the next, so the order matters: "uncut" has to come
    // before the cases that use the knife.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cut) use(ItemManager::KNIFE);
        if (c.lit) {
            use(ItemManager::MATCH);
            complete(Type::ALTAR_VIEW);
        }
        Watermelon* view = openReady<Watermelon>();
        EXPECT_EQ(fruit(view)->getOpacity(), c.cut ? 255 : 0);
        EXPECT_EQ(part(view, "obj")->isVisible(), c.lit);
        closeTop();
    }
}

}  // namespace

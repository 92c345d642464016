/*
 * Follows an alarm button under glass through its two stages: a selected hammer breaks the glass
 * in a darkened view, and a later tap through the broken glass sounds the alarm and ends the view.
 * The stage is kept in progress, not in the view, so the glass may be broken in an earlier
 * opening. The picture "0" shows the broken glass and "1" the pressed button, both by opacity. The
 * view is opened on a cabinet, because the alarm's end returns there and changes what it offers.
 */
#include "Objects/FireHydrantInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "GameSceneFixture.h"
#include "Objects/FireHydrant.h"
#include "ember/Audio.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the button under the glass in the middle.
const ember::Vec2 kButton(320, 368);
constexpr char kSiren[] = "siren.mp3";

class FireHydrantInputTest : public GameSceneFixture {
protected:
    // The alarm button opened from the cabinet, as the player reaches it.
    FireHydrantInput* openFromTheCabinet() {
        cabinet = openReady<FireHydrant>();
        auto* input = FireHydrantInput::create();
        cabinet->addChild(input);
        frames(2);
        return input;
    }
    static int opacityOf(const FireHydrantInput* input, const char* name) {
        return part(input, name)->getOpacity();
    }

    FireHydrant* cabinet = nullptr;
};

// Breaking the glass always counts at once, but the hammer is spent only if CYLINDER is already
// complete; until then it stays selected.
TEST_F(FireHydrantInputTest, TheHammerBreaksTheGlassInTheDarkAndIsUsedUpOnlyAfterTheCylinder) {
    struct Case {
        const char* name;
        bool cylinderDone;
        bool hammerUsed;
    };
    const Case cases[] = {
        {"before the cylinder: the hammer stays", false, false},
        {"after the cylinder: used up", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgress();
        ember::Audio::getInstance()->clearCalls();
        if (c.cylinderDone) complete(Type::CYLINDER);
        select(ItemManager::HAMMER);
        FireHydrantInput* input = openFromTheCabinet();
        tapAt(kButton);
        EXPECT_TRUE(isComplete(Type::FIRE_HYDRANT_INPUT));
        EXPECT_EQ(hasUsed(ItemManager::HAMMER), c.hammerUsed);
        // Compares two truths: the hammer is still the current item exactly when it was not used
        // up.
        EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType() == ItemManager::HAMMER, !c.hammerUsed);
        EXPECT_TRUE(isBlocked());
        // The order is darkness, blow, broken glass, sound of breaking, light. At 1.05 s the view
        // is fully dark with the glass still whole, and by 1.55 s the picture has changed, so the
        // player never sees the swap.
        seconds(1.05);
        EXPECT_EQ(opacityOf(input, "black"), 255);
        EXPECT_EQ(opacityOf(input, "0"), 0);
        EXPECT_TRUE(played("hammer.m4a").empty());
        seconds(0.2);  // 1.25 s
        EXPECT_EQ(played("hammer.m4a"), std::vector<int>{100});
        seconds(0.3);  // 1.55 s: the broken glass shows while the view is dark
        EXPECT_EQ(opacityOf(input, "0"), 255);
        seconds(0.5);  // 2.05 s
        EXPECT_EQ(played("glass-break4.mp3"), std::vector<int>{100});
        seconds(1.5);  // 3.55 s
        EXPECT_EQ(opacityOf(input, "black"), 0);
        EXPECT_FALSE(isBlocked());
        EXPECT_EQ(top(), input);
        closeTop();
        closeTop();
        // A hammer that was not used up is still in the item list and is taken out by hand, so the
        // next row selects it afresh.
        if (!c.hammerUsed) ItemManager::getInstance()->removeForItemListLayer(ItemManager::HAMMER);
    }
}

TEST_F(FireHydrantInputTest, WithoutTheHammerTheWholeGlassIgnoresTaps) {
    FireHydrantInput* input = openFromTheCabinet();
    tapAt(kButton);
    // Outlasts both the breaking (3.55 s) and the alarm (about 4 s), so either one would have
    // shown by now.
    seconds(5);
    EXPECT_FALSE(isComplete(Type::FIRE_HYDRANT_INPUT));
    EXPECT_FALSE(isComplete(Type::FIRE_HYDRANT_ALARM));
    EXPECT_EQ(opacityOf(input, "0"), 0);
    EXPECT_TRUE(played(kSiren).empty());
}

// Once the glass is broken the hammer no longer matters: the first row would break it a second
// time if the selection were asked before the state of the glass.
TEST_F(FireHydrantInputTest, ThroughTheBrokenGlassATapSoundsTheAlarmAndTheViewEnds) {
    struct Case {
        const char* name;
        bool brokenBefore;  // else broken in the same opening
        bool hammerSelected;
    };
    const Case cases[] = {
        {"broken earlier, the hammer selected again", true, true},
        {"broken earlier, nothing selected", true, false},
        {"broken in this opening", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgress();
        ember::Audio::getInstance()->clearCalls();
        if (c.brokenBefore) complete(Type::FIRE_HYDRANT_INPUT);
        if (c.hammerSelected) select(ItemManager::HAMMER);
        FireHydrantInput* input = openFromTheCabinet();
        EXPECT_EQ(opacityOf(input, "0"), c.brokenBefore ? 255 : 0);
        if (!c.brokenBefore) {
            tapAt(kButton);
            // Just past the 3.55 s by which the blocker of the breaking has gone; an earlier
            // second tap would be swallowed.
            seconds(3.6);
        }
        tapAt(kButton);
        EXPECT_TRUE(isComplete(Type::FIRE_HYDRANT_ALARM));
        EXPECT_EQ(played("hammer.m4a").size(), c.brokenBefore ? 0u : 1u) << "the glass breaks once";
        EXPECT_EQ(played("blink1.mp3"), std::vector<int>{20});
        EXPECT_EQ(opacityOf(input, "1"), 255);
        EXPECT_TRUE(isBlocked());
        seconds(1.05);
        EXPECT_EQ(played(kSiren), std::vector<int>{100});
        // 1.05 + 2.9 = 3.95 s is still before the end of the view and 4.05 s after it. The blocker
        // outlasts the view until 4.2 s, so taps cannot reach the cabinet in between; at 4.3 s it
        // is gone.
        seconds(2.9);  // 3.95 s
        EXPECT_EQ(top(), input);
        seconds(0.1);
        EXPECT_EQ(top(), cabinet);
        EXPECT_FALSE(part(cabinet, "input")->isVisible()) << "the alarm cannot be opened again";
        EXPECT_TRUE(isBlocked()) << "the 4.2 s blocker";
        seconds(0.25);
        EXPECT_FALSE(isBlocked());
        closeTop();
        if (c.hammerSelected) ItemManager::getInstance()->removeForItemListLayer(ItemManager::HAMMER);
    }
}

TEST_F(FireHydrantInputTest, AFileWithoutItsPartsLeavesTheButtonInert) {
    // With the glass counted as broken, only the missing parts keep the tap from sounding the
    // alarm.
    complete(Type::FIRE_HYDRANT_INPUT);
    useDamagedFiles("Objects/damagedfancorner");
    sumiro::test::LogLines log;
    FireHydrantInput* input = openFromTheCabinet();
    EXPECT_TRUE(log.contains("\"black\""));
    tapAt(kButton);
    // Called directly as well, since the tap has no button to land on. On this view it does not
    // remove the layer: the input is still on top 5 s later.
    input->close();
    seconds(5);
    EXPECT_FALSE(isComplete(Type::FIRE_HYDRANT_ALARM));
    EXPECT_EQ(top(), input);
}

}  // namespace

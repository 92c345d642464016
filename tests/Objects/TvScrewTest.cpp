/*
 * Taps the screw in its close-up, drawn as it is or mirrored, and checks which of the two shared
 * flags falls. The flags are static and outlast the view: a scale of 1 clears the first, -1 the
 * second. The screwdriver is used up only when both are false.
 */
#include "Objects/TvScrew.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"

namespace {

using sumiro::test::GameSceneFixture;
using sumiro::test::LogLines;

// The screw lies at x 440 of the close-up; mirrored it is seen at 640 - 440.
const ember::Vec2 kAsItIs(440, 368);
const ember::Vec2 kMirrored(200, 368);
constexpr int kFadeFrames = 30;  // 0.5 s

class TvScrewTest : public GameSceneFixture {
protected:
    // The view is built here because createWithScaleX() needs an argument; openReady() then takes
    // the finished view.
    TvScrew* openScrew(int scaleX) { return openReady(TvScrew::createWithScaleX(scaleX)); }
};

TEST_F(TvScrewTest, TheScrewdriverTakesOutTheScrewWhereTheCloseUpShowsIt) {
    struct Case {
        const char* what;
        int scaleX;
        ember::Vec2 screw;
        ember::Vec2 elsewhere;  // where the other close-up shows its screw
        std::vector<bool> flagsAfter;
    };
    const Case cases[] = {
        {"as it is", 1, kAsItIs, kMirrored, {false, true}},
        {"mirrored", -1, kMirrored, kAsItIs, {true, false}},
    };
    // Selected once for both cases: with one screw still in, the screwdriver is not used up and
    // stays selected.
    select(ItemManager::DRIVER);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, or the second would start with the flag the first has cleared
        // and use the screwdriver up.
        TvScrew::currentScrewFlgs = {true, true};
        TvScrew* view = openScrew(c.scaleX);
        tapAt(c.elsewhere);
        EXPECT_EQ(TvScrew::currentScrewFlgs, (std::vector<bool>{true, true}));
        tapAt(c.screw);
        EXPECT_EQ(TvScrew::currentScrewFlgs, c.flagsAfter);
        EXPECT_FALSE(part(view, "obj")->isTouchEnabled());
        frames(kFadeFrames);
        EXPECT_EQ(part(view, "obj")->getOpacity(), 0);
        EXPECT_FALSE(hasUsed(ItemManager::DRIVER)) << "one screw is still in";
        closeTop();
    }
    EXPECT_EQ(played("screw.m4a"), std::vector<int>(2, 30));
}

TEST_F(TvScrewTest, TheSecondScrewOutUsesTheScrewdriverUp) {
    // The first screw is already out, so the mirrored tap turns {false, true} into {false, false},
    // which uses the screwdriver up and clears the selection.
    TvScrew::currentScrewFlgs = {false, true};
    openScrew(-1);
    select(ItemManager::DRIVER);
    tapAt(kMirrored);
    EXPECT_EQ(TvScrew::currentScrewFlgs, (std::vector<bool>{false, false}));
    EXPECT_TRUE(hasUsed(ItemManager::DRIVER));
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), ItemManager::NONE);
}

TEST_F(TvScrewTest, WithoutTheScrewdriverTheScrewStays) {
    struct Case {
        const char* what;
        ItemManager::ItemType selected;
    };
    const Case cases[] = {{"nothing selected", ItemManager::NONE}, {"the net", ItemManager::NET}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TvScrew* view = openScrew(1);
        if (c.selected != ItemManager::NONE) select(c.selected);
        tapAt(kAsItIs);
        frames(kFadeFrames);
        EXPECT_EQ(part(view, "obj")->getOpacity(), 255);
        EXPECT_TRUE(part(view, "obj")->isTouchEnabled());
        EXPECT_EQ(TvScrew::currentScrewFlgs, (std::vector<bool>{true, true}));
        closeTop();
    }
    EXPECT_TRUE(played("screw.m4a").empty());
}

TEST_F(TvScrewTest, AScaleOtherThanOneOrMinusOneIsLoggedAndShownMirrored) {
    LogLines logs;
    TvScrew* view = openScrew(0);
    EXPECT_TRUE(logs.contains("TvScrew: scale 0"));
    EXPECT_FLOAT_EQ(front(view)->getScaleX(), -1);
    select(ItemManager::DRIVER);
    // The fallback to -1 also picks the screw: the mirrored place answers and the second flag
    // falls.
    tapAt(kMirrored);
    EXPECT_EQ(TvScrew::currentScrewFlgs, (std::vector<bool>{true, false}));
}

}  // namespace

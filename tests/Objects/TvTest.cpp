/*
 * Follows the two sliding panels of the television close-up through play. Until the screwdriver is
 * used up, a tap on a panel opens the screw close-up of its side; afterwards the tap slides the
 * panel and stores the open ones as bits, 1 for the first panel and 2 for the second. The tissue
 * box opens its own close-up. Screw flags, used items and bits live outside the view, so tests can
 * set them before opening it and check what it draws.
 */
#include "Objects/Tv.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"
#include "Objects/Tissue.h"
#include "Objects/TvScrew.h"

namespace {

using sumiro::test::GameSceneFixture;
using Fusuma = ProgressManager::FusumaType;

// Where the stand-in pack puts the parts (the close-up stands at the world origin): panel 1 is
// anchored at its right edge (x 320-460), panel 2 at its left (x 180-320), each 140 wide.
const ember::Vec2 kPanel1(390, 250);
// Open panels stand one width outward: 390 + 140 here, 250 - 140 for the second.
const ember::Vec2 kPanel1Open(530, 250);
const ember::Vec2 kPanel2(250, 250);
const ember::Vec2 kPanel2Open(110, 250);
const ember::Vec2 kTissue(560, 440);
const ember::Vec2 kScrew(440, 368);          // in the screw close-up, as it is
const ember::Vec2 kMirroredScrew(200, 368);  // and mirrored
constexpr float kPanel1X = 460;
constexpr float kPanel2X = 180;
constexpr float kWidth = 140;
constexpr int kSlideFrames = 13;  // 0.2 s, and the frame that ends it

class TvTest : public GameSceneFixture {
protected:
    static ember::Widget* panel(const Tv* view, int number) {
        // Tags hold the state while the view is open; the scene file's order tells the panels apart.
        std::vector<ember::Widget*> panels;
        // Closed panels carry -100 and open ones 100; both are collected in child order, so panel
        // 1 stays first whatever its state.
        for (ember::Node* child : front(view)->getChildren()) {
            auto* widget = dynamic_cast<ember::Widget*>(child);
            if (widget && (widget->getTag() == 100 || widget->getTag() == -100)) panels.push_back(widget);
        }
        // Null unless exactly two children carry such a tag; the numbers start at 1, the vector at
        // 0.
        return panels.size() == 2 ? panels[static_cast<size_t>(number - 1)] : nullptr;
    }
    void tapAndWait(ember::Vec2 point) {
        tapAt(point);
        frames(kSlideFrames);
    }
};

TEST_F(TvTest, BeforeTheScrewdriverIsUsedUpAPanelOpensTheScrewCloseUpOfItsSide) {
    struct Case {
        const char* what;
        std::vector<bool> screws;
        ember::Vec2 point;
        float scaleX;
        bool screwShown;
    };
    // In the third case the first screw is out but the screwdriver not used up, so the panel still
    // opens the screw close-up, now with its screw hidden.
    const Case cases[] = {
        {"the right-opening panel", {true, true}, kPanel1, 1, true},
        {"the left-opening panel", {true, true}, kPanel2, -1, true},
        {"a panel whose screw is out", {false, true}, kPanel1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TvScrew::currentScrewFlgs = c.screws;
        Tv* view = openReady<Tv>();
        tapAt(c.point);
        frames(2);
        auto* screw = topAs<TvScrew>();
        ASSERT_NE(screw, nullptr);
        EXPECT_EQ(screw->getParent(), view);
        EXPECT_FLOAT_EQ(front(screw)->getScaleX(), c.scaleX);
        EXPECT_EQ(part(screw, "obj")->isVisible(), c.screwShown);
        EXPECT_FLOAT_EQ(panel(view, 1)->getPositionX(), kPanel1X) << "nothing slides";
        EXPECT_FLOAT_EQ(panel(view, 2)->getPositionX(), kPanel2X);
        // One call for the screw close-up and one for the television below it, so the next case
        // can open a new view.
        closeTop();
        closeTop();
    }
    EXPECT_TRUE(played("drawer-open1.m4a").empty());
}

TEST_F(TvTest, TheFirstScrewKeepsTheScrewdriverAndTheSecondUsesItUpAndFreesThePanels) {
    Tv* view = openReady<Tv>();
    select(ItemManager::DRIVER);
    tapAt(kPanel1);
    frames(2);
    tapAt(kScrew);
    closeTop();
    EXPECT_FALSE(hasUsed(ItemManager::DRIVER));
    EXPECT_FALSE(part(view, "1")->isVisible());
    EXPECT_TRUE(part(view, "2")->isVisible());

    tapAt(kPanel2);
    frames(2);
    ASSERT_NE(topAs<TvScrew>(), nullptr) << "the first screw out frees nothing";
    tapAt(kMirroredScrew);
    EXPECT_TRUE(hasUsed(ItemManager::DRIVER));
    closeTop();
    EXPECT_FALSE(part(view, "2")->isVisible());

    // Both screws are out and the screwdriver is used up, so the tap slides the second panel from
    // 180 to 40 and opens nothing.
    tapAndWait(kPanel2);
    EXPECT_EQ(top(), view);
    EXPECT_FLOAT_EQ(panel(view, 2)->getPositionX(), kPanel2X - kWidth);
}

// A restart puts the screws back in memory; the used screwdriver tells that both are out.
TEST_F(TvTest, AfterARestartWithTheScrewdriverUsedUpNoScrewIsDrawn) {
    // If a flag were already false, a hidden screw would prove nothing about the used screwdriver.
    ASSERT_EQ(TvScrew::currentScrewFlgs, (std::vector<bool>{true, true})) << "as a new process has them";
    use(ItemManager::DRIVER);
    Tv* view = openReady<Tv>();
    EXPECT_FALSE(part(view, "1")->isVisible());
    EXPECT_FALSE(part(view, "2")->isVisible());
}

TEST_F(TvTest, EachSlideStoresTheOpenPanelsInBothGroups) {
    struct Tap {
        ember::Vec2 point;
        int bits;
        float panel1X;
        float panel2X;
    };
    // The taps add and take away one bit at a time: 0 to 1, plus 2 is 3, less 1 is 2, less 2 is 0.
    // An open panel is tapped where it then stands.
    const Tap taps[] = {
        {kPanel1, 1, kPanel1X + kWidth, kPanel2X},
        {kPanel2, 3, kPanel1X + kWidth, kPanel2X - kWidth},
        {kPanel1Open, 2, kPanel1X, kPanel2X - kWidth},
        {kPanel2Open, 0, kPanel1X, kPanel2X},
    };
    use(ItemManager::DRIVER);
    Tv* view = openReady<Tv>();
    int count = 0;
    for (const Tap& tap : taps) {
        SCOPED_TRACE(++count);
        tapAt(tap.point);
        // Looked at before the slide's frames run: input is blocked while the panel moves, but the
        // bits are already stored in both groups.
        EXPECT_TRUE(isBlocked());
        EXPECT_EQ(bits(Fusuma::TV), tap.bits) << "stored at once";
        EXPECT_EQ(bits(Fusuma::TV_WALL), tap.bits);
        frames(kSlideFrames);
        EXPECT_FLOAT_EQ(panel(view, 1)->getPositionX(), tap.panel1X);
        EXPECT_FLOAT_EQ(panel(view, 2)->getPositionX(), tap.panel2X);
        EXPECT_FALSE(isBlocked());
    }
    EXPECT_EQ(ProgressManager::getInstance()->getFusumaFileName(Fusuma::TV), "fusuma100.png");
    EXPECT_EQ(played("drawer-open1.m4a"), std::vector<int>(4, 20));
}

TEST_F(TvTest, APanelOpenWhenTheViewOpensStandsDisplacedAndItsFirstTapClosesIt) {
    struct Case {
        int bits;
        ember::Vec2 tapped;  // the open panel
        float panel1X;
        float panel2X;
    };
    const Case cases[] = {
        {1, kPanel1Open, kPanel1X + kWidth, kPanel2X},
        {2, kPanel2Open, kPanel1X, kPanel2X - kWidth},
    };
    use(ItemManager::DRIVER);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        store(Fusuma::TV, c.bits);
        Tv* view = openReady<Tv>();
        EXPECT_FLOAT_EQ(panel(view, 1)->getPositionX(), c.panel1X);
        EXPECT_FLOAT_EQ(panel(view, 2)->getPositionX(), c.panel2X);
        // The bits also number the open panel here: 1 is panel 1 and 2 is panel 2, so 3 - bits is
        // the closed one.
        EXPECT_EQ(panel(view, c.bits)->getTag(), 100);
        EXPECT_EQ(panel(view, 3 - c.bits)->getTag(), -100);
        tapAndWait(c.tapped);
        EXPECT_FLOAT_EQ(panel(view, 1)->getPositionX(), kPanel1X);
        EXPECT_FLOAT_EQ(panel(view, 2)->getPositionX(), kPanel2X);
        EXPECT_EQ(bits(Fusuma::TV), 0);
        EXPECT_EQ(bits(Fusuma::TV_WALL), 0);
        closeTop();
    }
}

TEST_F(TvTest, TheTissueBoxOpensTheTissueCloseUpAndIsGoneOnceEmptied) {
    Tv* view = openReady<Tv>();
    EXPECT_TRUE(part(view, "tissue")->isVisible());
    tapAt(kTissue);
    frames(2);
    EXPECT_NE(topAs<Tissue>(), nullptr);
    // Completed directly instead of by five pulls; the box must be gone once the close-up is
    // closed and the television is on top again.
    complete(Type::TISSUE);
    closeTop();
    EXPECT_FALSE(part(view, "tissue")->isVisible());
}

}  // namespace

/*
 * Drives the doll close-up with taps and frame steps, then checks the colours, pictures, sounds,
 * items and progress that result. The view draws itself from saved state (the static colour row,
 * the handle angles, item use and conditions), so a case sets what it needs before it opens the
 * view. The doll row leads to the cabinet and its cutter; the panels lead to the handle input
 * first and slide themselves once that is solved. Waits are counted in frames at 60 a second.
 */
#include "Objects/FusumaKokeshi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "Objects/FusumaUchiwaInput.h"
#include "Objects/Hyottoko.h"
#include "Objects/SlidingPanels.h"
#include "ember/Audio.h"
#include "ember/ImageView.h"

namespace {

using sumiro::test::GameSceneFixture;
using Color = FusumaKokeshi::ColorType;
using Colors = std::vector<Color>;
using Group = ProgressManager::FusumaType;

// Where the stand-in pack puts the parts: five dolls in a row (a tap at y 350 reaches a doll
// raised or at rest), four panels above them closed side by side over 20-620, the cabinet below
// with the cutter in its middle, the masks' tap target to its right.
ember::Vec2 dollAt(int place) {
    return {120 + 100.0f * static_cast<float>(place), 350};
}
ember::Vec2 panelAt(int number) {
    // Closed panels are 150 wide: panel 0 covers 20-170 with its middle at 95, panel 3 covers
    // 470-620 with its middle at 545. A panel that has slid open is no longer under its point.
    return {95 + 150.0f * static_cast<float>(number), 610};
}
const ember::Vec2 kCabinet(200, 110);  // clear of the cutter
const ember::Vec2 kCutter(320, 110);
const ember::Vec2 kMasks(560, 110);
const ember::Vec2 kUchiwaHandle(320, 368);
const ember::Vec2 kBack(320, 836);  // the game scene's back button

// The wait from the row coming right, with no doll raised, to its acceptance. The back button is
// locked meanwhile.
constexpr int kSettleFrames = 30;
constexpr int kOpenFrames = 90;   // 1.5 s
constexpr int kFadeFrames = 61;   // the placed doll's 1 s fade-in and the frame it ends in
constexpr int kSlideFrames = 13;  // 0.2 s and the frame its block ends in

class FusumaKokeshiTest : public GameSceneFixture {
protected:
    // The tests count places from 0 while the scene names the dolls from "1", so place 3 is the
    // child "4".
    static ember::ImageView* doll(const FusumaKokeshi* view, int place) {
        return front(view)->getChildByName<ember::ImageView>(std::to_string(place + 1));
    }
    // Panels are recognised by having a "bar" child. The && chain lowers number only for a widget
    // that has one, so other children use up no number. A panel without its bar is passed over as
    // well, which shifts the later ones down by one.
    static ember::Widget* panel(const FusumaKokeshi* view, int number) {
        for (ember::Node* child : front(view)->getChildren()) {
            auto* widget = dynamic_cast<ember::Widget*>(child);
            if (widget && widget->getChildByName("bar") && number-- == 0) return widget;
        }
        return nullptr;
    }
    static ember::Widget* cabinet(const FusumaKokeshi* view) { return part(view, "open"); }
    // One bit for each panel that stands open: panel 0 is 1 and panel 3 is 8, so both together
    // give 9.
    static int openBits() { return bits(Group::KOKESHI); }
    void tapDolls(std::initializer_list<int> places) {
        for (int place : places)
            tapAt(dollAt(place));
    }
    // The doll placed and the answer one swap away: places 0 and 1 change colours.
    FusumaKokeshi* openOneSwapShort() {
        // With the doll used, the blue one is drawn and the row can be accepted. Swapping places 0
        // and 1 gives GREEN, RED, YELLOW, BLUE, PURPLE, the answer. Both settings have to come
        // before the view opens.
        use(ItemManager::KOKESHI);
        FusumaKokeshi::currentColorTypes = {Color::RED, Color::GREEN, Color::YELLOW, Color::BLUE,
                                            Color::PURPLE};
        return openReady<FusumaKokeshi>();
    }
};

TEST_F(FusumaKokeshiTest, TapsRaiseLowerAndSwapTheDolls) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        Colors colours;
        int raised;     // the place standing raised, -1 for none
        int gap;        // the place of the missing blue doll
        size_t clicks;  // the times "vanity_btn.mp3" plays
    };
    const Colors start = FusumaKokeshi::DEFAULT_COLOR_TYPES;
    // The default row is BLUE, RED, PURPLE, GREEN, YELLOW, and the doll is not placed yet, so
    // place 0 is the gap. Raising place 3 and then tapping the gap trades GREEN for BLUE, which
    // leaves the gap at place 3.
    const Case cases[] = {
        {"one tap raises", {1}, start, 1, 0, 1},
        {"the same doll twice", {1, 1}, start, -1, 0, 2},
        {"two dolls swap",
         {1, 2},
         {Color::BLUE, Color::PURPLE, Color::RED, Color::GREEN, Color::YELLOW},
         -1,
         0,
         2},
        {"the gap after a doll moves the gap",
         {3, 0},
         {Color::GREEN, Color::RED, Color::PURPLE, Color::BLUE, Color::YELLOW},
         -1,
         3,
         2},
        {"the gap alone does nothing", {0}, start, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is static and outlives each view, so every case puts it back. The sound log is
        // emptied too, or the clicks of earlier cases would be counted again.
        FusumaKokeshi::currentColorTypes = start;
        ember::Audio::getInstance()->clearCalls();
        FusumaKokeshi* view = openReady<FusumaKokeshi>();
        for (int place : c.taps)
            tapAt(dollAt(place));
        EXPECT_EQ(FusumaKokeshi::currentColorTypes, c.colours);
        for (int place = 0; place < 5; ++place) {
            ember::ImageView* shown = doll(view, place);
            EXPECT_EQ(shown->getTag(), static_cast<int>(c.colours[place])) << place;
            EXPECT_EQ(shown->getTextureFile(), FusumaKokeshi::getFileName(c.colours[place])) << place;
            EXPECT_FLOAT_EQ(shown->getPositionY(), place == c.raised ? 416 : 316) << place;
            EXPECT_EQ(shown->getOpacity(), place == c.gap ? 0 : 255) << place;
        }
        EXPECT_EQ(played("vanity_btn.mp3").size(), c.clicks);
        closeTop();
    }
}

TEST_F(FusumaKokeshiTest, PlacingTheDollFadesInTheBlueOneAndUsesTheItem) {
    // Having the item selected is what turns a tap on the gap into placing the doll; in the test
    // above the same tap does nothing.
    select(ItemManager::KOKESHI);
    FusumaKokeshi* view = openReady<FusumaKokeshi>();
    tapAt(dollAt(0));
    EXPECT_TRUE(hasUsed(ItemManager::KOKESHI));
    EXPECT_EQ(played("greate.mp3"), std::vector<int>{100});
    EXPECT_TRUE(isBlocked());
    EXPECT_TRUE(played("vanity_btn.mp3").empty()) << "the fading doll is not selected";
    frames(kFadeFrames);
    EXPECT_EQ(doll(view, 0)->getOpacity(), 255);
    EXPECT_FALSE(isBlocked());
    // Blue moves from place 0 to place 3 in exchange for GREEN. It must still be opaque there,
    // which shows that blue no longer counts as the gap wherever it stands.
    tapDolls({0, 3});
    EXPECT_EQ(FusumaKokeshi::currentColorTypes,
              (Colors{Color::GREEN, Color::RED, Color::PURPLE, Color::BLUE, Color::YELLOW}));
    EXPECT_EQ(doll(view, 3)->getOpacity(), 255);
}

TEST_F(FusumaKokeshiTest, TheRightColoursDoNotCountBeforeTheDollIsPlaced) {
    FusumaKokeshi::currentColorTypes = FusumaKokeshi::CORRECT_COLOR_TYPES;
    openReady<FusumaKokeshi>();
    frames(kSettleFrames * 4);
    EXPECT_FALSE(isComplete(Type::FUSUMA_KOKESHI));
    EXPECT_FALSE(backLocked());
}

TEST_F(FusumaKokeshiTest, TheCabinetOpensOneAndAHalfSecondsAfterTheRowIsAccepted) {
    FusumaKokeshi* view = openOneSwapShort();
    tapDolls({0, 1});
    // One frame before acceptance the back button is locked and nothing is complete. The next
    // frame completes the row, frees the button and blocks input until the cabinet opens.
    frames(kSettleFrames - 1);
    EXPECT_TRUE(backLocked());
    EXPECT_FALSE(isComplete(Type::FUSUMA_KOKESHI));

    frames(1);
    EXPECT_TRUE(isComplete(Type::FUSUMA_KOKESHI));
    EXPECT_FALSE(backLocked());
    EXPECT_TRUE(isBlocked());
    EXPECT_EQ(played("correct.mp3"), std::vector<int>{100});
    for (int place = 0; place < 5; ++place)
        EXPECT_FALSE(doll(view, place)->isTouchEnabled()) << place;

    frames(kOpenFrames - 1);
    EXPECT_FALSE(cabinet(view)->isVisible());
    frames(1);
    EXPECT_FALSE(isBlocked());
    EXPECT_TRUE(cabinet(view)->isVisible());
    EXPECT_EQ(cabinet(view)->getOpacity(), 255);
    EXPECT_TRUE(part(view, "item")->isVisible());
    EXPECT_EQ(played("door_close_light.m4a"), std::vector<int>{100});

    tapAt(kCutter);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::CUTTER));
}

TEST_F(FusumaKokeshiTest, ARowWithADollStillRaisedWaitsForItToComeDownWithTheBackButtonFree) {
    openOneSwapShort();
    // The first two taps bring the answer and the third raises place 2 before the wait is over.
    // Acceptance has to be held off, and the lock must not stay on.
    tapDolls({0, 1, 2});
    frames(kSettleFrames * 2);
    EXPECT_FALSE(isComplete(Type::FUSUMA_KOKESHI));
    EXPECT_FALSE(backLocked()) << "the colours are right, but a doll is raised";
    tapAt(dollAt(2));
    frames(kSettleFrames);
    EXPECT_TRUE(isComplete(Type::FUSUMA_KOKESHI));
}

TEST_F(FusumaKokeshiTest, TheMasksOpenedWithADollRaisedOverTheAnswerAreLeftByBack) {
    FusumaKokeshi* view = openOneSwapShort();
    // The masks' close-up is left through the same back button, so a lock kept on by the right
    // colours would hold the player there.
    tapDolls({0, 1, 2});
    tapAt(kMasks);
    frames(kSettleFrames);
    ASSERT_NE(dynamic_cast<Hyottoko*>(top()), nullptr);
    tapAt(kBack);
    frames(2);
    EXPECT_EQ(dynamic_cast<FusumaKokeshi*>(top()), view);
}

TEST_F(FusumaKokeshiTest, ASolvedRowReopensAsTheAnswerWithTheCabinetShutUntilTapped) {
    complete(Type::FUSUMA_KOKESHI);
    use(ItemManager::KOKESHI);
    FusumaKokeshi* view = openReady<FusumaKokeshi>();
    for (int place = 0; place < 5; ++place) {
        EXPECT_EQ(doll(view, place)->getTag(), static_cast<int>(FusumaKokeshi::CORRECT_COLOR_TYPES[place]));
        EXPECT_FALSE(doll(view, place)->isTouchEnabled());
    }
    EXPECT_TRUE(cabinet(view)->isVisible());
    // Shut means transparent but visible here, and the taps below work on it in that state. Before
    // the row is solved the cabinet is not visible at all.
    EXPECT_EQ(cabinet(view)->getOpacity(), 0);
    EXPECT_FALSE(part(view, "item")->isVisible());

    const bool opened[] = {true, false, true};
    for (bool open : opened) {
        tapAt(kCabinet);
        EXPECT_EQ(cabinet(view)->getOpacity(), open ? 255 : 0);
        EXPECT_EQ(part(view, "item")->isVisible(), open);
    }
    EXPECT_EQ(played("door_close_light.m4a"), (std::vector<int>{100, 100, 100}));
}

TEST_F(FusumaKokeshiTest, BeforeTheHandlesAreSolvedEachPanelOpensItsOwnHandleInput) {
    FusumaKokeshi* view = openReady<FusumaKokeshi>();
    for (int number = 0; number < 4; ++number) {
        SCOPED_TRACE(number);
        // The angles are static, so the turn made in the previous round would otherwise still be
        // there and a second handle would differ from 0.
        FusumaUchiwaInput::currentAngles = FusumaUchiwaInput::DEFAULT_ANGLES;
        tapAt(panelAt(number));
        frames(2);
        ASSERT_NE(dynamic_cast<FusumaUchiwaInput*>(top()), nullptr);
        EXPECT_EQ(top()->getParent(), view);
        tapAt(kUchiwaHandle);
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(FusumaUchiwaInput::currentAngles[other] != 0, other == number) << other;
        closeTop();
    }
    EXPECT_EQ(openBits(), 0);
    EXPECT_TRUE(played("drawer-open1.m4a").empty());
}

TEST_F(FusumaKokeshiTest, TheHandlesShowTheirAnglesWithoutTheSign) {
    struct Case {
        const char* name;
        bool solved;
        std::vector<float> rotations;
    };
    // An entry of -270 is drawn as 270 and -90 as 90. Once solved, the answer is drawn whatever
    // the entry says: the last two handles go from 90 and 0 to 270 each.
    const Case cases[] = {
        {"the entry", false, {270, 90, 90, 0}},
        {"the answer once solved", true, {270, 90, 270, 270}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FusumaUchiwaInput::currentAngles = {-270, 90, -90, 0};
        if (c.solved) complete(Type::FUSUMA_UCHIWA_INPUT);
        FusumaKokeshi* view = openReady<FusumaKokeshi>();
        for (int number = 0; number < 4; ++number)
            EXPECT_FLOAT_EQ(panel(view, number)->getChildByName("bar")->getRotation(), c.rotations[number]);
        closeTop();
    }
}

TEST_F(FusumaKokeshiTest, BackFromTheSolvedHandlesThePanelsSlideAndAreStored) {
    FusumaKokeshi* view = openReady<FusumaKokeshi>();
    tapAt(panelAt(0));
    frames(2);
    complete(Type::FUSUMA_UCHIWA_INPUT);  // as the input does when it accepts
    // The view checks the handles again when the input above it closes. From then on a tap on a
    // panel slides it.
    closeTop();
    EXPECT_TRUE(isComplete(Type::FUSUMA_KOKESHI_OPEN));

    struct Step {
        int number;
        float x;  // the panel's x once slid
        int bits;
    };
    // Opening panel 0 stores 1, opening panel 3 adds 8 to make 9, and closing panel 0 leaves 8.
    const Step steps[] = {{0, -130, 1}, {3, 770, 9}, {0, 20, 8}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.bits);
        tapAt(step.bits == 8 ? ember::Vec2(10, 610)
                             : panelAt(step.number));  // panel 1 open lies over -130-20
        frames(kSlideFrames);
        EXPECT_FLOAT_EQ(panel(view, step.number)->getPositionX(), step.x);
        EXPECT_EQ(openBits(), step.bits);
    }
    EXPECT_EQ(played("drawer-open1.m4a"), (std::vector<int>{20, 20, 20}));
    EXPECT_EQ(dynamic_cast<FusumaKokeshi*>(top()), view) << "no input opened";

    closeTop();
    FusumaKokeshi* again = openReady<FusumaKokeshi>();
    EXPECT_EQ(panel(again, 3)->getTag(), SlidingPanels::OPEN);
    EXPECT_FLOAT_EQ(panel(again, 3)->getPositionX(), 770);
    EXPECT_EQ(panel(again, 0)->getTag(), SlidingPanels::CLOSED);
}

TEST_F(FusumaKokeshiTest, TheMasksOpenAsAChildOfTheView) {
    FusumaKokeshi* view = openReady<FusumaKokeshi>();
    tapAt(kMasks);
    frames(2);
    ASSERT_NE(dynamic_cast<Hyottoko*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), view);
}

TEST_F(FusumaKokeshiTest, MissingPartsAreLoggedAndTheRestStillWorks) {
    // The collector has to exist before the view opens, because the missing parts are reported
    // during opening.
    sumiro::test::LogLines logs;
    useDamagedFiles("Objects/damagedviews");
    FusumaKokeshi* view = openReady<FusumaKokeshi>();
    EXPECT_TRUE(logs.contains("no \"3\" under"));
    EXPECT_TRUE(logs.contains("no \"open\" under"));
    EXPECT_TRUE(logs.contains("no \"bar\" under"));
    // RED and YELLOW trade places across the missing "3", so each remaining doll is still tied to
    // its own place number.
    tapDolls({1, 4});
    EXPECT_EQ(FusumaKokeshi::currentColorTypes,
              (Colors{Color::BLUE, Color::YELLOW, Color::PURPLE, Color::GREEN, Color::RED}))
        << "the missing doll's place keeps its colour";
    EXPECT_FLOAT_EQ(panel(view, 0)->getChildByName("bar")->getRotation(), 0);
}

}  // namespace

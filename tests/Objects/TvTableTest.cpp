/*
 * Checks how the television stand draws itself from the game's state and which close-ups it opens.
 * The parts follow the screw flags, the items used, the completed conditions and the stored panel
 * bits; they are up to date when the view opens and again when a close-up on top of it is closed.
 */
#include "Objects/TvTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameSceneFixture.h"
#include "Objects/Diary.h"
#include "Objects/Tv.h"
#include "Objects/TvScrew.h"
#include "ember/ImageView.h"

namespace {

using sumiro::test::GameSceneFixture;
using Fusuma = ProgressManager::FusumaType;

// Where the stand-in pack puts the parts (the close-up stands at the world origin).
const ember::Vec2 kTv(320, 500);
const ember::Vec2 kTable(540, 150);

class TvTableTest : public GameSceneFixture {};

TEST_F(TvTableTest, TheStandIsDrawnFromTheScrewsTheCassettesTheTissuesAndThePanels) {
    struct Case {
        const char* what;
        // Puts the game in the state of the case; it runs after the reset and before the view
        // opens, which then has to draw that state.
        std::function<void()> apply;
        bool screw1;
        bool screw2;
        bool game1;
        bool game2;
        bool tissue;
        const char* panels;
    };
    // The panels' file name follows the stored bits: 0 gives fusuma100.png and 3, both panels
    // open, gives fusuma103.png. Each case starts from a reset, so it sets just what differs from
    // a new game.
    const Case cases[] = {
        {"a new game", [] {}, true, true, false, false, true, "fusuma100.png"},
        {"the first screw out",
         [] {
             TvScrew::currentScrewFlgs = {false, true};
         },
         false, true, false, false, true, "fusuma100.png"},
        {"the second screw out",
         [] {
             TvScrew::currentScrewFlgs = {true, false};
         },
         true, false, false, false, true, "fusuma100.png"},
        // After a restart the screws are back in memory, but the used screwdriver hides them.
        {"the screwdriver used up", [] { use(ItemManager::DRIVER); }, false, false, false, false, true,
         "fusuma100.png"},
        {"the first cassette inserted", [] { use(ItemManager::CASSETE_1); }, true, true, true, false, true,
         "fusuma100.png"},
        {"its game won",
         [] {
             // A used cassette alone would draw the first game; the completed mini-game takes it
             // away again.
             use(ItemManager::CASSETE_1);
             complete(Type::MINI_GAME_1);
         },
         true, true, false, false, true, "fusuma100.png"},
        {"the second cassette inserted", [] { use(ItemManager::CASSETE_2); }, true, true, false, true, true,
         "fusuma100.png"},
        {"its game won",
         [] {
             use(ItemManager::CASSETE_2);
             complete(Type::MINI_GAME_2);
         },
         true, true, false, false, true, "fusuma100.png"},
        {"the tissues pulled out", [] { complete(Type::TISSUE); }, true, true, false, false, false,
         "fusuma100.png"},
        {"both panels open", [] { store(Fusuma::TV, 3); }, true, true, false, false, true, "fusuma103.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, the screwdriver used up in the fourth case would hide the screws in
        // the cases after it.
        resetProgress();
        c.apply();
        TvTable* view = openReady<TvTable>();
        EXPECT_EQ(part(view, "1")->isVisible(), c.screw1);
        EXPECT_EQ(part(view, "2")->isVisible(), c.screw2);
        EXPECT_EQ(part(view, "game1")->isVisible(), c.game1);
        EXPECT_EQ(part(view, "game2")->isVisible(), c.game2);
        EXPECT_EQ(part(view, "tissue")->isVisible(), c.tissue);
        EXPECT_EQ(dynamic_cast<ember::ImageView*>(part(view, "fusuma"))->getTextureFile(), c.panels);
        closeTop();
    }
}

TEST_F(TvTableTest, TheTelevisionAndTheTableOpenTheirCloseUps) {
    struct Case {
        const char* what;
        ember::Vec2 point;
        std::function<bool()> opened;
    };
    const Case cases[] = {
        {"the television", kTv, [this] { return topAs<Tv>() != nullptr; }},
        {"the table", kTable, [this] { return topAs<Diary>() != nullptr; }},
    };
    // One stand serves both taps: the opened view is its child, and closeTop() removes that child
    // and leaves the stand.
    TvTable* view = openReady<TvTable>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tapAt(c.point);
        frames(2);
        EXPECT_TRUE(c.opened());
        EXPECT_EQ(top()->getParent(), view);
        closeTop();
    }
}

TEST_F(TvTableTest, BackFromTheTelevisionTheStandShowsWhatChangedThere) {
    TvTable* view = openReady<TvTable>();
    open<Tv>();
    frames(2);
    // Both changes are made while the television covers the stand, which has drawn itself already;
    // after the closing it has to show the first screw gone and the panels as fusuma101.png.
    TvScrew::currentScrewFlgs = {false, true};
    store(Fusuma::TV, 1);
    closeTop();
    EXPECT_FALSE(part(view, "1")->isVisible());
    EXPECT_EQ(dynamic_cast<ember::ImageView*>(part(view, "fusuma"))->getTextureFile(), "fusuma101.png");
}

}  // namespace

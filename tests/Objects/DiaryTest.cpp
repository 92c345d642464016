/*
 * Taps through a diary whose counter runs from 0, closed, over pages 1 to 3 and then back to 1,
 * and pastes a torn paper into it. With the paper selected, a tap on an open page pastes instead
 * of turning, so tests turn to the page first and select the paper afterwards. Pasting also
 * touches the static entry of DarumaInput, which lives outside the diary. The remaining tests
 * cover the cassette markers and the close-ups opened from here.
 */
#include "Objects/Diary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/GameMachineLayer.h"
#include "GameSceneFixture.h"
#include "Objects/DarumaInput.h"
#include "ember/Audio.h"

namespace {

using sumiro::test::GameSceneFixture;

// Where the stand-in pack puts the parts (the close-up stands at the world origin).
const ember::Vec2 kDiary(320, 430);
const ember::Vec2 kMachine(120, 130);
const ember::Vec2 kPencils(540, 130);
constexpr int kPasteFrames = 60;       // 1 s
constexpr int kPasteBlockFrames = 90;  // 1.5 s

class DiaryTest : public GameSceneFixture {
protected:
    // Which of the pages "1", "2" and the halves "left", "right" show.
    std::string shown(const Diary* view) const {
        std::string parts;
        for (const char* name : {"1", "2", "left", "right"}) {
            if (part(view, name)->isVisible()) parts += std::string(parts.empty() ? "" : " ") + name;
        }
        return parts;
    }
    // Turns the open diary to the page (from the closed diary) with the paper not selected.
    void turnTo(int page) {
        // One tap for each page, which holds only when starting from the closed diary: two taps
        // lead to page 2.
        for (int i = 0; i < page; ++i)
            tapAt(kDiary);
    }
};

TEST_F(DiaryTest, EachTapTurnsToTheNextPageAndPageThreeLeadsBackToOne) {
    struct Page {
        float number;
        const char* shows;
    };
    // Five taps take the counter through 1, 2, 3, 1, 2. It does not return to 0, so the diary does
    // not close by being tapped.
    const Page pages[] = {{1, "1 right"}, {2, "2 left"}, {3, ""}, {1, "1 right"}, {2, "2 left"}};
    Diary* view = openReady<Diary>();
    EXPECT_FLOAT_EQ(view->getCounter(), 0);
    EXPECT_EQ(shown(view), "");
    for (const Page& page : pages) {
        tapAt(kDiary);
        EXPECT_FLOAT_EQ(view->getCounter(), page.number);
        EXPECT_EQ(shown(view), page.shows);
    }
    EXPECT_EQ(played("paper-take2.mp3"), std::vector<int>(5, 70));
}

TEST_F(DiaryTest, EveryVisitStartsClosed) {
    openReady<Diary>();
    turnTo(2);
    closeTop();
    Diary* view = openReady<Diary>();
    EXPECT_EQ(shown(view), "");
    tapAt(kDiary);
    EXPECT_FLOAT_EQ(view->getCounter(), 1);
}

TEST_F(DiaryTest, ThePaperOnTheClosedDiaryOnlyTurnsToPageOne) {
    select(ItemManager::PAPER);
    Diary* view = openReady<Diary>();
    tapAt(kDiary);
    EXPECT_FLOAT_EQ(view->getCounter(), 1);
    EXPECT_FALSE(hasUsed(ItemManager::PAPER));
    EXPECT_EQ(played("paper-take2.mp3").size(), 1u);
}

TEST_F(DiaryTest, OnAnOpenPageThePaperIsPastedInAndUsedUpWithoutTurning) {
    struct Case {
        int page;
        const char* pasted;  // the half seen to appear
    };
    // Page 3 shows neither half, so there is none to see appear, yet both halves still reach full
    // opacity there.
    const Case cases[] = {{1, "right"}, {2, "left"}, {3, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Each pass uses up the paper, so the next one needs fresh progress to paste again.
        resetProgress();
        Diary* view = openReady<Diary>();
        turnTo(c.page);
        select(ItemManager::PAPER);
        ember::Audio::getInstance()->clearCalls();
        tapAt(kDiary);
        EXPECT_FLOAT_EQ(view->getCounter(), static_cast<float>(c.page));
        EXPECT_TRUE(hasUsed(ItemManager::PAPER));
        EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), ItemManager::NONE);
        EXPECT_TRUE(played("paper-take2.mp3").empty());
        // 59 frames without the sound and one more with it fix the paste at 1 s; the block then
        // lasts 30 frames longer, to 1.5 s.
        frames(kPasteFrames - 1);
        EXPECT_TRUE(played("greate.mp3").empty());
        frames(1);
        EXPECT_EQ(played("greate.mp3"), std::vector<int>{100});
        EXPECT_EQ(part(view, "left")->getOpacity(), 255);
        EXPECT_EQ(part(view, "right")->getOpacity(), 255);
        if (c.pasted) {
            EXPECT_TRUE(part(view, c.pasted)->isVisible());
        }
        EXPECT_TRUE(isBlocked());
        frames(kPasteBlockFrames - kPasteFrames);
        EXPECT_FALSE(isBlocked());
        closeTop();
    }
}

TEST_F(DiaryTest, PastingForgetsARightEntryOfTheColumnLockOnly) {
    struct Case {
        const char* what;
        std::vector<int> entry;
        std::vector<int> after;
    };
    // Differs from the defaults in its first column, so a reset by mistake would show.
    std::vector<int> other = DarumaInput::defaultMacaroons;
    other.front() += 1;
    const Case cases[] = {
        {"the answer", DarumaInput::correctMacaroons, DarumaInput::defaultMacaroons},
        {"another entry", other, other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgress();
        DarumaInput::currentMacaroons = c.entry;
        openReady<Diary>();
        turnTo(1);
        select(ItemManager::PAPER);
        tapAt(kDiary);
        // Checked straight after the tap: the entry is already changed while the paste is still
        // playing.
        EXPECT_EQ(DarumaInput::currentMacaroons, c.after);
        frames(kPasteBlockFrames);
        closeTop();
    }
}

TEST_F(DiaryTest, OnceThePaperIsUsedTheHalvesAreAlwaysThere) {
    // False has to come first, as the used paper carries over into the second pass.
    for (bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "pasted" : "not yet");
        if (pasted) use(ItemManager::PAPER);
        Diary* view = openReady<Diary>();
        EXPECT_EQ(part(view, "left")->getOpacity(), pasted ? 255 : 0);
        EXPECT_EQ(part(view, "right")->getOpacity(), pasted ? 255 : 0);
        closeTop();
    }
}

TEST_F(DiaryTest, TheCassetteMarkersShowWhileAnInsertedCassettesGameIsNotWon) {
    // Both cassettes are in, but only the second game is won, so only the first marker is left.
    use(ItemManager::CASSETE_1);
    use(ItemManager::CASSETE_2);
    complete(Type::MINI_GAME_2);
    Diary* view = openReady<Diary>();
    EXPECT_TRUE(part(view, "game1")->isVisible());
    EXPECT_FALSE(part(view, "game2")->isVisible());
}

TEST_F(DiaryTest, TheMachineAndThePencilsOpenTheirCloseUps) {
    struct Case {
        const char* what;
        ember::Vec2 point;
        std::function<bool()> opened;
    };
    // The checks are stored as functions because they look at the top layer, which is the right
    // one only after the tap.
    const Case cases[] = {
        {"the game machine", kMachine, [this] { return topAs<GameMachineLayer>() != nullptr; }},
        {"the colour pencils", kPencils, [this] { return topShowsPicture("colorPencil_ex.jpg"); }},
    };
    Diary* view = openReady<Diary>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tapAt(c.point);
        frames(2);
        EXPECT_TRUE(c.opened());
        EXPECT_EQ(top()->getParent(), view);
        closeTop();
    }
}

}  // namespace

#include "Objects/BoxView.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"
#include "Objects/Box.h"
#include "ember/ImageView.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the scroll above, the box below it, the bonus cat in the lower right.
const ember::Vec2 kScroll(320, 520);
const ember::Vec2 kBox(320, 160);
const ember::Vec2 kBonus(540, 120);

constexpr int kRestFrames = 60;  // 1 s

class BoxViewTest : public GameSceneFixture {
protected:
    // The altar lit with the match: the cat leaves the box.
    static void lightTheAltar() {
        use(ItemManager::MATCH);
        complete(Type::ALTAR_VIEW);
    }
};

TEST_F(BoxViewTest, TheCatTheOpenedBoxAndTheFigureFollowTheItems) {
    struct Case {
        const char* name;
        void (*state)();
        bool cat;
        int boxOpacity;
        bool boxTakesTaps;
        bool figure;
    };
    const Case cases[] = {
        {"untouched", [] {}, false, 0, true, true},
        {"miser used", [] { use(ItemManager::MISER); }, false, 0, true, false},
        {"cut open", [] { use(ItemManager::CUTTER); }, false, 255, true, true},
        {"emptied", [] { obtain(ItemManager::INSENCE_STICKER_1); }, true, 0, true, true},
        {"match used, altar not lit",
         [] {
             obtain(ItemManager::INSENCE_STICKER_1);
             use(ItemManager::MATCH);
         },
         true, 0, false, true},
        {"altar lit",
         [] {
             obtain(ItemManager::INSENCE_STICKER_1);
             lightTheAltar();
         },
         false, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgress();
        c.state();
        BoxView* view = openReady<BoxView>();
        EXPECT_EQ(part(view, "cat")->isVisible(), c.cat);
        EXPECT_EQ(part(view, "open")->getOpacity(), c.boxOpacity);
        EXPECT_EQ(part(view, "open")->isTouchEnabled(), c.boxTakesTaps);
        EXPECT_EQ(part(view, "hobby")->isVisible(), c.figure);
        closeTop();
    }
}

TEST_F(BoxViewTest, TheBoxOpensItsCloseUpUntilEmptiedThenOnlyMeowsAndRestsASecond) {
    BoxView* view = openReady<BoxView>();
    tapAt(kBox);
    frames(2);
    ASSERT_NE(dynamic_cast<Box*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), view);
    closeTop();

    obtain(ItemManager::INSENCE_STICKER_1);
    ember::Widget* box = part(view, "open");
    tapAt(kBox);
    EXPECT_FALSE(box->isTouchEnabled());
    frames(1);
    tapAt(kBox);  // resting
    EXPECT_EQ(top(), view);
    EXPECT_EQ(played("cat7.mp3"), std::vector<int>{100});
    frames(kRestFrames - 3);
    EXPECT_FALSE(box->isTouchEnabled());
    frames(2);
    EXPECT_TRUE(box->isTouchEnabled());
    tapAt(kBox);
    EXPECT_EQ(played("cat7.mp3"), (std::vector<int>{100, 100}));
    EXPECT_EQ(top(), view);
}

TEST_F(BoxViewTest, OnceTheMatchIsUsedTheBoxTakesNoTaps) {
    obtain(ItemManager::INSENCE_STICKER_1);
    lightTheAltar();
    openReady<BoxView>();
    tapAt(kBox);
    frames(2);
    EXPECT_TRUE(played("cat7.mp3").empty());
    EXPECT_EQ(dynamic_cast<Box*>(top()), nullptr);
}

TEST_F(BoxViewTest, TheScrollOpensItsFullPicture) {
    BoxView* view = openReady<BoxView>();
    tapAt(kScroll);
    frames(2);
    ASSERT_EQ(top()->getParent(), view);
    auto* picture = dynamic_cast<ember::ImageView*>(top()->getViews().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTextureFile(), "handingScroll_ex.jpg");
}

TEST_F(BoxViewTest, AfterTheFirstClearATapFindsTheBonusCat) {
    complete(Type::GAME_CLEAR);
    openReady<BoxView>();
    tapAt(kBonus);
    frames(13);
    EXPECT_TRUE(hasGot(ItemManager::BONUS_BOX_VIEW));
    EXPECT_EQ(played("itemGet.mp3"), std::vector<int>{100});
}

}  // namespace

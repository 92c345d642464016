#include "Objects/Cat.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the cat over the middle, the paper below it.
const ember::Vec2 kCat(320, 400);
const ember::Vec2 kPaper(320, 200);

constexpr int kRestFrames = 60;  // 1 s

using CatTest = GameSceneFixture;

TEST_F(CatTest, TheCatMeowsOnATapAndIgnoresTapsForTheNextSecond) {
    Cat* view = openReady<Cat>();
    ember::Widget* cat = part(view, "cat");
    tapAt(kCat);
    EXPECT_FALSE(cat->isTouchEnabled());
    frames(1);
    tapAt(kCat);
    frames(kRestFrames - 3);
    EXPECT_EQ(played("cat7.mp3"), std::vector<int>{100});
    EXPECT_FALSE(cat->isTouchEnabled());
    frames(2);
    EXPECT_TRUE(cat->isTouchEnabled());
    tapAt(kCat);
    EXPECT_EQ(played("cat7.mp3"), (std::vector<int>{100, 100}));
}

TEST_F(CatTest, OnceTheFirstBoxIsGotTheCatIsGoneAndThePaperShowsUntilTaken) {
    struct Case {
        const char* name;
        std::vector<ItemManager::ItemType> got;
        bool catShown;
        bool paperShown;
    };
    const Case cases[] = {
        {"nothing got", {}, true, false},
        {"paper got before the box", {ItemManager::PAPER}, true, false},
        {"first box got", {ItemManager::INSENCE_STICKER_1}, false, true},
        {"both got", {ItemManager::INSENCE_STICKER_1, ItemManager::PAPER}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressManager::getInstance()->resetAllData();
        for (ItemManager::ItemType item : c.got)
            ItemManager::getInstance()->getItem(item)->obtainItem();
        Cat* view = openReady<Cat>();
        EXPECT_EQ(part(view, "cat")->isVisible(), c.catShown);
        EXPECT_EQ(part(view, "paper")->isVisible(), c.paperShown);
        closeTop();
    }
}

TEST_F(CatTest, ThePaperIsTakenWithATapOnceTheCatIsGone) {
    ItemManager::getInstance()->getItem(ItemManager::INSENCE_STICKER_1)->obtainItem();
    openReady<Cat>();
    tapAt(kPaper);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::PAPER));
}

}  // namespace

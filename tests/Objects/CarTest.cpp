#include "Objects/Car.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"
#include "Manager/SceneManager.h"
#include "Objects/Grandmother.h"
#include "Screens/BonusListLayer.h"

namespace {

using sumiro::test::GameSceneFixture;

const ember::Vec2 kHidingPlace(560, 120);  // in Grandmother
const ember::Vec2 kCat(320, 300);
constexpr int kClearSceneFrames = 60;  // 1 s after the find

class CarTest : public GameSceneFixture {
protected:
    // The car opened from the grandmother's window after the first clear, ready for taps.
    Grandmother* openTheCar(int othersFound) {
        const ItemManager::ItemType others[] = {
            ItemManager::BONUS_BOX_VIEW,     ItemManager::BONUS_CLOCK,
            ItemManager::BONUS_DOOR,         ItemManager::BONUS_MINI_FUSUMA_VIEW,
            ItemManager::BONUS_FIRE_HYDRANT, ItemManager::BONUS_KOKESHI_SHELF,
            ItemManager::BONUS_TREE_EX};
        for (int i = 0; i < othersFound; ++i)
            obtain(others[i]);
        complete(Type::GAME_CLEAR);
        Grandmother* window = openReady<Grandmother>();
        tapAt(kHidingPlace);
        frames(2);
        EXPECT_NE(topAs<Car>(), nullptr);
        return window;
    }
    static SceneManager::SceneType scene() { return SceneManager::getInstance()->getSceneType(); }
};

TEST_F(CarTest, TheFindCountsOnTheNextFrameWithoutABlockAndClosesTheCar) {
    Grandmother* window = openTheCar(0);
    Car* car = topAs<Car>();
    ember::Widget* cat = part(car, "bonus");
    tapAt(kCat);
    EXPECT_FALSE(isBlocked());
    EXPECT_FALSE(cat->isTouchEnabled());
    EXPECT_FALSE(hasGot(ItemManager::BONUS_CAR));
    frames(1);
    EXPECT_TRUE(hasGot(ItemManager::BONUS_CAR));
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
    EXPECT_EQ(played("itemGet.mp3"), std::vector<int>{100});
    EXPECT_FALSE(part(window, "bonus")->isVisible()) << "the window redraws at once";
    frames(2);
    EXPECT_EQ(top(), window);
    tapAt(kHidingPlace);
    frames(2);
    EXPECT_EQ(top(), window) << "the way to the car is gone";
    frames(kClearSceneFrames);
    EXPECT_EQ(scene(), SceneManager::GAME);
}

TEST_F(CarTest, TheEighthCatClosesTheCarAtOnceAndTheClearSceneFollowsASecondLater) {
    openTheCar(7);
    tapAt(kCat);
    frames(1);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 8);
    frames(2);
    EXPECT_NE(topAs<Grandmother>(), nullptr);
    EXPECT_TRUE(isBlocked());
    frames(kClearSceneFrames - 3);
    EXPECT_EQ(scene(), SceneManager::GAME);
    frames(1);
    EXPECT_EQ(scene(), SceneManager::CLEAR);
}

}  // namespace

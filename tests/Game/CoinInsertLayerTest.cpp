/*
 * Tests the coin slot's close-up on the room of an entered game: it starts small at the slot,
 * grows to full size in the centre, and leaves the layer stack about a second after close.
 */
#include "Game/CoinInsertLayer.h"

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameSceneFixture;
using Item = ItemManager::ItemType;

class CoinInsertLayerTest : public GameSceneFixture {
protected:
    CoinInsertLayerTest() : GameSceneFixture(Entry::BY_TEST) {}
};

TEST_F(CoinInsertLayerTest, ItZoomsInFromTheSlotAndItsCloseLeavesASecondLater) {
    enterGame();
    auto* coins = CoinInsertLayer::create();
    ASSERT_NE(coins, nullptr);
    ember::Widget* front = coins->getViews().front();
    EXPECT_EQ(front->getPosition(), ember::Vec2(200, 450));
    EXPECT_FLOAT_EQ(front->getScale(), 0.1f);
    openReady(coins);
    frames(12);  // the 0.2-s zoom
    EXPECT_EQ(front->getPosition(), ObjectLayer::CLOSE_UP_CENTRE);
    EXPECT_FLOAT_EQ(front->getScale(), 1.0f);
    EXPECT_EQ(top(), coins);

    coins->close();
    // At 60 frames a second, 58 frames are 0.97 s, just before the layer leaves, and the 4 after
    // them make 1.03 s, just past it. The one layer left is the room.
    frames(58);
    EXPECT_EQ(top(), coins);
    frames(4);
    EXPECT_EQ(stackSize(), 1u);
}

}  // namespace

/*
 * Checks the item picture: its state when new, the change to another texture, and the delayed
 * showing of a root node. Each test starts with "net.jpg" on the fixture's scene layer and runs
 * frames up to just before and exactly onto the moment of a change. At 60 frames a second, half a
 * second is 30 frames.
 */
#include "Screens/ItemLayer.h"

#include <gtest/gtest.h>

#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "SceneLayerFixture.h"
#include "Screens/Scene.h"
#include "ember/Audio.h"
#include "ember/Create.h"
#include "ember/Scene.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::SceneLayerFixture;

// An item picture on the plain scene layer of SceneLayerFixture.
class ItemLayerTest : public SceneLayerFixture {
protected:
    void SetUp() override {
        SceneLayerFixture::SetUp();
        picture = ItemLayer::create();
        picture->loadTexture("net.jpg");
        layer->addChild(picture);
    }

    // How often "greate.mp3" was played so far.
    static int fanfares() { return timesPlayed("greate.mp3"); }

    ItemLayer* picture = nullptr;
};

TEST_F(ItemLayerTest, StartsTouchableWithoutAnItem) {
    EXPECT_TRUE(picture->isTouchEnabled());
    EXPECT_EQ(picture->getItemType(), ItemManager::NONE);
}

TEST_F(ItemLayerTest, ChangeTextureSwapsThePictureUnseenAndCallsBackAfterOneSecond) {
    // An opacity of -1 means that it is not checked, as in the middle of a fade.
    struct Step {
        int frames;  // since the call
        const char* picture;
        int opacity;
        int callbacks;
    };
    // The old picture is still there at frame 29 and is swapped at frame 30, when the opacity is
    // 0. At frame 60 the new one is opaque and the callback has run once; at 59 it had not.
    const Step steps[] = {
        {29, "net.jpg", -1, 0}, {30, "key.jpg", 0, 0}, {59, "key.jpg", -1, 0}, {60, "key.jpg", 255, 1}};
    int callbacks = 0;
    picture->changeTexture("key.jpg", [&callbacks] { ++callbacks; });
    int done = 0;
    for (const auto& step : steps) {
        // The steps count from the call, so only the difference is run: 29, 1, 29 and 1 frames.
        frames(step.frames - done);
        done = step.frames;
        EXPECT_EQ(picture->getTextureFile(), step.picture) << step.frames;
        if (step.opacity >= 0) {
            EXPECT_EQ(picture->getOpacity(), step.opacity) << step.frames;
        }
        EXPECT_EQ(callbacks, step.callbacks) << step.frames;
        // The sound comes together with the callback, so both share one expected count.
        EXPECT_EQ(fanfares(), step.callbacks) << step.frames;
    }
}

TEST_F(ItemLayerTest, ARootNodeShowsAtTheOriginAfterHalfASecond) {
    auto* node = ember::Node::create();
    // Placed away from the origin, so that the move to zero can be seen.
    node->setPosition(ember::Vec2(40, 40));
    picture->setRootNode(node);
    EXPECT_EQ(node->getParent(), picture);
    EXPECT_EQ(node->getPosition(), ember::Vec2::ZERO);
    frames(29);
    EXPECT_FALSE(node->isVisible());
    frames(1);
    EXPECT_TRUE(node->isVisible());
}

}  // namespace

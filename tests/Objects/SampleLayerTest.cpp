/*
 * Opens the close-up, checks that it loads without logging its name and shows an opaque front,
 * then closes it so that only one layer stays on the stack.
 */
#include "Objects/SampleLayer.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "GameSceneFixture.h"

namespace {

class SampleLayerTest : public sumiro::test::GameSceneFixture {};

TEST_F(SampleLayerTest, TheSkeletonCloseUpOpensWithItsFrontAndClosesLikeAnyOther) {
    sumiro::test::LogLines log;
    SampleLayer* view = openReady<SampleLayer>();
    EXPECT_FALSE(log.contains(SampleLayer::LAYER_NAME)) << "the file loads whole";
    EXPECT_EQ(top(), view);
    EXPECT_EQ(front(view)->getName(), "front");
    EXPECT_EQ(front(view)->getOpacity(), 255);
    closeTop();
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

}  // namespace

/*
 * Checks the indicator that darkens the screen and holds back touches during a wait. SetUp puts
 * one on the fixture's scene layer, where it rests invisible; startAnimation fades it in and shows
 * its particle, and stopAnimation hides the particle at once and fades the rest out. The fixture's
 * reachesBeneath tells whether a touch still gets past the indicator.
 */
#include "Screens/IndicatorLayer.h"

#include <gtest/gtest.h>

#include "SceneLayerFixture.h"
#include "ember/Particle.h"

namespace {

constexpr int kFadeFrames = 30;  // 0.5 s

// An indicator on the current scene layer.
class IndicatorLayerTest : public sumiro::test::SceneLayerFixture {
protected:
    void SetUp() override {
        SceneLayerFixture::SetUp();
        indicator = IndicatorLayer::create();
        ASSERT_NE(indicator, nullptr);
        layer->addChild(indicator);
    }

    IndicatorLayer* indicator = nullptr;
};

TEST_F(IndicatorLayerTest, ItWaitsInvisibleAndLetsTouchesThrough) {
    EXPECT_EQ(indicator->getOpacity(), 0);
    EXPECT_FALSE(indicator->isAnimating());
    ember::Particle* particle = indicator->getParticle();
    EXPECT_EQ(particle->getParent(), indicator);
    EXPECT_EQ(particle->getFile(), IndicatorLayer::PARTICLE_FILE);
    EXPECT_TRUE(particle->isEndless());
    EXPECT_TRUE(particle->isAutoRemoveOnFinish());
    EXPECT_FALSE(particle->isVisible());
    // The middle of the 640 by 1136 screen.
    EXPECT_EQ(particle->getPosition(), ember::Vec2(320, 568));
    EXPECT_FLOAT_EQ(particle->getScale(), 0.5f);
    EXPECT_EQ(particle->getLocalZOrder(), 100);
    EXPECT_TRUE(reachesBeneath());
}

TEST_F(IndicatorLayerTest, ItDarkensAndBlocksInputFromStartToStop) {
    indicator->startAnimation();
    EXPECT_TRUE(indicator->isAnimating());
    EXPECT_TRUE(indicator->getParticle()->isVisible());
    frames(kFadeFrames);
    // 204 is 80 percent of 255, so the scene beneath stays faintly visible.
    EXPECT_EQ(indicator->getOpacity(), 204);
    EXPECT_FALSE(reachesBeneath());
    seconds(30);  // the longest wait ends nothing
    EXPECT_TRUE(indicator->isAnimating());
    EXPECT_FALSE(reachesBeneath());

    indicator->stopAnimation();
    EXPECT_FALSE(indicator->isAnimating());
    EXPECT_FALSE(indicator->getParticle()->isVisible());
    // A fade-in still running beside the fade-out would make this 2.
    EXPECT_EQ(indicator->getNumberOfRunningActions(), 1u);  // the fade-out alone
    // One frame short of the half second the indicator must still be visible; the next frame ends
    // the fade.
    frames(kFadeFrames - 1);
    EXPECT_GT(indicator->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(indicator->getOpacity(), 0);
    EXPECT_TRUE(reachesBeneath());
}

TEST_F(IndicatorLayerTest, ParticlesThatEndByThemselvesLeaveTheIndicatorWorking) {
    // Puts a particle file with a duration of 0.5 in place of the usual endless one, so that the
    // particle ends and removes itself.
    searchOnly(IndicatorLayer::PARTICLE_FILE, R"(<plist version="1.0"><dict>
        <key>duration</key><real>0.5</real></dict></plist>)");
    // A second indicator is needed because the one from SetUp was made before the file was
    // replaced.
    auto* shortLived = IndicatorLayer::create();
    layer->addChild(shortLived);
    frames(kFadeFrames + 1);
    // The particle has left the tree but is still used below, so the indicator has to keep it
    // alive itself.
    EXPECT_EQ(shortLived->getParticle()->getParent(), nullptr);
    shortLived->startAnimation();
    EXPECT_TRUE(shortLived->getParticle()->isVisible());
    shortLived->stopAnimation();
    // No frame has run since stopAnimation, so touches must get through again at once.
    EXPECT_TRUE(reachesBeneath());
}

}  // namespace

/*
 * Steps emitters through time to check when they finish and whether they then leave the scene.
 * Weak handles tell if an emitter was destroyed without keeping it alive.
 */
#include "EngineFixture.h"
#include "ember/Particle.h"
#include "ember/WeakRef.h"

using namespace ember;

namespace {

using ParticleTest = EngineFixture;

TEST_F(ParticleTest, AFiniteEmitterRemovesItselfWhenItsDurationEnds) {
    Particle* p = Particle::create();
    p->setDuration(0.5f);
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    WeakRef<Particle> weak(p);
    // The half second is used up on the thirtieth frame, so 29 frames must leave the emitter in
    // place.
    stage()->stepFrames(29);
    EXPECT_NE(weak.get(), nullptr);
    stage()->stepFrame();
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(ParticleTest, AnEndlessEmitterStaysAndRestarts) {
    Particle* p = Particle::create();
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    stage()->advance(30);
    EXPECT_EQ(p->getParent(), scene);
    EXPECT_TRUE(p->isActive());
    p->setDuration(0.1f);
    p->stopSystem();
    // Cleared before the restart, or the emitter would leave the scene when its 0.1 seconds end
    // and the last checks would read a destroyed object.
    p->setAutoRemoveOnFinish(false);
    p->resetSystem();
    stage()->advance(0.1);
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParent(), scene);
}

}  // namespace

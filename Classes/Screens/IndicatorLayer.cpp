/*
 * Switches a waiting display on and off. init prepares a hidden particle effect at the window's
 * middle; startAnimation and stopAnimation then change its visibility, the layer's darkness, the
 * running flag and the shared input block together. Calls have to come in pairs, start first,
 * because stopAnimation ends that block without looking at the flag.
 */
#include "Screens/IndicatorLayer.h"

#include "Manager/GameManager.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Particle.h"
#include "ember/Stage.h"

namespace {
constexpr int kParticleDepth = 100;
constexpr float kParticleScale = 0.5f;
constexpr float kFadeSeconds = 0.5f;
// An opacity of 204 out of 255 is 80 percent.
constexpr uint8_t kDarkened = 204;
constexpr float kLongestWait = 30.0f;
}  // namespace

IndicatorLayer* IndicatorLayer::create() {
    return ember::createWith<IndicatorLayer>();
}

bool IndicatorLayer::init() {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    setSwallowTouches(false);
    particle = ember::Particle::create(PARTICLE_FILE);
    // Failing here lets the other methods use the particle without a null check.
    if (!particle) return false;
    particle->resetSystem();
    particle->setAutoRemoveOnFinish(true);
    const ember::Size window = ember::Stage::getInstance()->getWinSize();
    particle->setPosition(window.width / 2, window.height / 2);
    particle->setScale(kParticleScale);
    particle->setVisible(false);
    addChild(particle.get(), kParticleDepth);
    return true;
}

void IndicatorLayer::startAnimation() {
    particle->setVisible(true);
    runAction(ember::FadeTo::create(kFadeSeconds, kDarkened));
    running = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    runAction(ember::Sequence::create({ember::DelayTime::create(kLongestWait), ember::CallFunc::create({})}));
}

void IndicatorLayer::stopAnimation() {
    particle->setVisible(false);
    // Drops a darkening fade that is still running: stopped after 0.25 s of its 0.5 s, the layer
    // is at about 102 and would otherwise go on darkening against the fade out.
    stopAllActions();
    runAction(ember::FadeOut::create(kFadeSeconds));
    running = false;
    GameManager::getInstance()->endIgnoringInteractionEvents();
}

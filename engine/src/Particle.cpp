/*
 * Runs the clock of a particle system: each update adds the frame time until the duration is
 * reached, then the system goes inactive and may leave its parent. An endless system keeps no time
 * at all.
 */
#include "ember/Particle.h"

#include "ember/Create.h"
#include "ember/ParticleFile.h"
#include "ember/RefPtr.h"

namespace ember {

Particle::Particle() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Particle* Particle::create(const std::string& plistFile) {
    return createWithInit<Particle>(&Particle::initWithFile, plistFile);
}

Particle* Particle::create() {
    return createWith<Particle>();
}

bool Particle::init() {
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

bool Particle::initWithFile(const std::string& plistFile) {
    if (!init()) return false;
    file_ = plistFile;
    duration_ = ParticleFile::readDuration(plistFile);
    return true;
}

void Particle::setDuration(float seconds) {
    // -3 becomes ENDLESS, while 0 stays 0 and ends the system on its next counted update.
    duration_ = seconds < 0 ? ENDLESS : seconds;
}

void Particle::resetSystem() {
    elapsed_ = 0;
    active_ = true;
    scheduleUpdate();
}

void Particle::stopSystem() {
    active_ = false;
}

void Particle::update(float dt) {
    if (!active_ || isEndless()) return;
    elapsed_ += dt;
    if (elapsed_ < duration_) return;
    active_ = false;
    // Kept last: leaving the parent may release this node, so no member is used after it.
    if (autoRemove_) removeFromParent();
}

}  // namespace ember

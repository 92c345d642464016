/*
 * Runs its parts side by side on one target and is done when the last of them is. Its duration is
 * that of the longest part.
 */
#include "ember/Spawn.h"

#include <algorithm>

#include "ember/Log.h"

namespace ember {

Spawn* Spawn::create(std::initializer_list<Action*> parts) {
    return create(std::vector<Action*>(parts));
}

Spawn* Spawn::create(const std::vector<Action*>& parts) {
    auto* action = new Spawn(parts);
    action->autorelease();
    return action;
}

Spawn::Spawn(const std::vector<Action*>& parts) {
    double longest = 0;
    for (Action* part : parts) {
        if (!EMBER_ASSERT(part != nullptr, "Spawn: a part is null; skipped")) continue;
        part->setOwner(this);
        parts_.emplace_back(part);
        longest = std::max(longest, part->getDuration());
    }
    setDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (auto& part : parts_)
        part->startWithTarget(target);
}

double Spawn::step(double dt) {
    addElapsed(dt);
    bool allDone = true;
    for (auto& part : parts_) {
        if (part->isDone()) continue;
        // The part's own leftover is dropped, since the return value below is worked out from the
        // total elapsed time.
        part->step(dt);
        if (isStopped()) return 0;
        allDone = allDone && part->isDone();
    }
    if (!allDone) return 0;
    setDone();
    // The longest part decides what is left over.
    return std::max(0.0, getElapsed() - getDuration());
}

}  // namespace ember

/*
 * Runs per-frame node updates and keyed timers from two flat vectors that callbacks may change
 * while a pass walks over them. Removal therefore just marks an entry dead, and the outermost pass
 * erases dead entries once busy_ is back at zero. New entries get frame_ + 1 as their first frame,
 * so one added in frame 7 first runs in frame 8. A node's updateScheduled_ flag tells whether it
 * has a live update entry.
 */
#include "ember/Scheduler.h"

#include <algorithm>

#include "ember/Log.h"
#include "ember/Node.h"
#include "ember/RefPtr.h"

namespace ember {

void Scheduler::scheduleUpdate(Node* node) {
    if (!node || node->updateScheduled_) return;
    node->updateScheduled_ = true;
    updates_.push_back({node, frame_ + 1, true});
    ++liveUpdates_;
}

void Scheduler::unscheduleUpdate(Node* node) {
    if (!node || !node->updateScheduled_) return;
    for (UpdateEntry& e : updates_) {
        if (e.alive && e.node == node) {
            e.alive = false;
            break;
        }
    }
    node->updateScheduled_ = false;
    --liveUpdates_;
    updatesDirty_ = true;
}

void Scheduler::resumeTarget(Node* node) {
    if (!node->updateScheduled_) return;
    for (UpdateEntry& e : updates_) {
        if (e.alive && e.node == node) e.eligibleFrom = frame_ + 1;
    }
}

void Scheduler::runUpdates(float dt) {
    ++busy_;
    const size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because update() may schedule another node and so reallocate updates_. The copy
        // is taken on this turn, so a node unscheduled earlier in the pass is skipped.
        UpdateEntry e = updates_[i];
        if (!e.alive || e.eligibleFrom > frame_ || !e.node->isRunning()) continue;
        // Keeps the node alive if its own update() drops the last other reference.
        RefPtr<Node> hold(e.node);
        e.node->update(dt);
    }
    --busy_;
    if (busy_ == 0 && updatesDirty_) {
        std::erase_if(updates_, [](const UpdateEntry& e) { return !e.alive; });
        updatesDirty_ = false;
    }
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target) {
    for (Timer& t : timers_) {
        if (t.alive && t.target == target && t.key == key) return &t;
    }
    return nullptr;
}

void Scheduler::schedule(Callback fn, void* target, float interval, const std::string& key) {
    if (!EMBER_ASSERT(fn != nullptr, "schedule: empty callback")) return;
    // Scheduling the same key and target again swaps the callback and interval but keeps the
    // elapsed time, so the wait isn't restarted.
    if (Timer* t = findTimer(key, target)) {
        t->fn = std::move(fn);
        t->interval = interval;
        return;
    }
    timers_.push_back({std::move(fn), target, key, interval, 0.0, frame_ + 1, true});
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(key, target)) {
        t->alive = false;
        timersDirty_ = true;
    }
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (Timer& t : timers_) {
        if (t.alive && t.target == target) {
            t.alive = false;
            timersDirty_ = true;
        }
    }
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return const_cast<Scheduler*>(this)->findTimer(key, target) != nullptr;
}

void Scheduler::runTimers(float dt) {
    ++busy_;
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& t = timers_[i];
        if (!t.alive || t.eligibleFrom > frame_) continue;
        t.elapsed += dt;
        if (t.elapsed < t.interval) continue;
        float fired = static_cast<float>(t.elapsed);
        // Carries the remainder over: with dt 0.25 and interval 0.625 the timer fires at 0.75 and
        // keeps 0.125. A pass fires a timer at most once.
        t.elapsed = t.interval > 0 ? t.elapsed - t.interval : 0;
        Callback fn = t.fn;  // the call may unschedule or add timers
        fn(fired);
    }
    --busy_;
    if (busy_ == 0 && timersDirty_) {
        std::erase_if(timers_, [](const Timer& t) { return !t.alive; });
        timersDirty_ = false;
    }
}

void Scheduler::clear() {
    for (UpdateEntry& e : updates_) {
        // Without this, scheduleUpdate would take the node for scheduled and ignore it after the
        // clear.
        if (e.alive) e.node->updateScheduled_ = false;
    }
    updates_.clear();
    timers_.clear();
    liveUpdates_ = 0;
    updatesDirty_ = false;
    timersDirty_ = false;
}

}  // namespace ember

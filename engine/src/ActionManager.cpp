/*
 * Runs actions on nodes: addAction() retains an action and appends an entry, and update() starts
 * and steps the entries once per pass. Removal only marks an entry dead through kill(), which also
 * keeps the node's and manager's counts right; compact() erases dead entries later, and not while
 * busy_ is above zero. That lets actions add or remove others from inside a step without shifting
 * the indexes in use.
 */
#include "ember/ActionManager.h"

#include <algorithm>

#include "ember/Action.h"
#include "ember/Log.h"
#include "ember/Node.h"
#include "ember/RefPtr.h"

namespace ember {

ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target) {
    if (!EMBER_ASSERT(action && target, "runAction: null action or node")) return;
    if (!EMBER_ASSERT(!action->scheduled_, "runAction: the action is already running")) return;
    action->retain();
    action->scheduled_ = true;
    action->stopped_ = false;
    action->setTarget(target);
    ++target->actionCount_;
    ++liveCount_;
    entries_.push_back({action, target, pass_ + 1, false, true});
}

void ActionManager::kill(Entry& entry) {
    entry.alive = false;
    Action* action = entry.action;
    action->markStopped();
    action->scheduled_ = false;
    --entry.target->actionCount_;
    --liveCount_;
    ++deadCount_;
    action->release();  // may run destructors that reach back here; entries_ only grows meanwhile
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->scheduled_) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].alive && entries_[i].action == action) {
            kill(entries_[i]);
            break;
        }
    }
    maybeCompact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    // The node's own count ends the scan as soon as its last action is gone.
    for (size_t i = 0; i < entries_.size() && target->actionCount_ > 0; ++i) {
        if (entries_[i].alive && entries_[i].target == target) kill(entries_[i]);
    }
    maybeCompact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.alive && e.target == target && e.action->getTag() == tag) {
            kill(e);
            break;
        }
    }
    maybeCompact();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    for (const Entry& e : entries_) {
        if (e.alive && e.target == target && e.action->getTag() == tag) return e.action;
    }
    return nullptr;
}

void ActionManager::resumeTarget(Node* target) {
    if (target->actionCount_ == 0) return;
    for (Entry& e : entries_) {
        // A resumed action waits for the next pass, even when the resume happens in the middle of
        // one.
        if (e.alive && e.target == target) e.eligibleFrom = pass_ + 1;
    }
}

void ActionManager::update(double dt) {
    ++pass_;
    ++busy_;
    const size_t count = entries_.size();  // actions started during the pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        // A copy, because a step may start actions and make entries_ reallocate; later writes go
        // through the index.
        Entry e = entries_[i];
        if (!e.alive || e.eligibleFrom > pass_ || !e.target->isRunning()) continue;
        // Both are held because the step may drop the last other reference to the action or its
        // node.
        RefPtr<Action> holdAction(e.action);
        RefPtr<Node> holdTarget(e.target);
        if (!e.started) {
            entries_[i].started = true;
            e.action->startWithTarget(e.target);
        }
        e.action->step(dt);
        // Read from entries_ again, since the step may have removed the action already and a
        // second kill() would count it twice.
        if (e.action->isDone() && entries_[i].alive) kill(entries_[i]);
    }
    --busy_;
    compact();
}

void ActionManager::compact() {
    if (busy_ > 0 || deadCount_ == 0) return;
    ++busy_;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                   entries_.end());
    deadCount_ = 0;
    --busy_;
}

void ActionManager::maybeCompact() {
    // Erases only when over half are dead: 3 of 5 compacts (6 > 5), 2 of 5 waits.
    if (deadCount_ * 2 > entries_.size()) compact();
}

void ActionManager::clear() {
    ++busy_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].alive) kill(entries_[i]);
    }
    --busy_;
    compact();
}

}  // namespace ember

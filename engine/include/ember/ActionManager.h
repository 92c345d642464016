#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ember {

class Action;
class Node;

/// The one global list of running actions, stepped in the order they were started. Actions of
/// nodes that are not running are kept paused. An action started or resumed during the pass
/// first steps in the next frame; one stopped during the pass is not stepped again.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    virtual ~ActionManager();

    /// Adds an action for a node (retains the action).
    void addAction(Action* action, Node* target);
    /// Stops one action; harmless when not running.
    void removeAction(Action* action);
    /// Stops every action of the node.
    void removeAllActionsFromTarget(Node* target);
    /// Stops the first action of the node with the tag.
    void removeActionByTag(int tag, Node* target);
    /// The first running action of the node with the tag, or nullptr.
    Action* getActionByTag(int tag, Node* target) const;
    /// Makes the node's actions wait for the next pass (the node just entered a running scene).
    void resumeTarget(Node* target);
    /// One pass: steps every eligible action of a running node.
    void update(double dt);
    /// Number of live actions.
    size_t size() const { return liveCount_; }
    /// Stops everything (test teardown).
    void clear();

private:
    struct Entry {
        Action* action;
        Node* target;
        uint64_t eligibleFrom;
        bool started;
        bool alive;
    };

    void kill(Entry& entry);
    void compact();
    void maybeCompact();

    std::vector<Entry> entries_;
    uint64_t pass_ = 0;
    size_t liveCount_ = 0;
    size_t deadCount_ = 0;
    int busy_ = 0;  // no compaction while an index-based walk is in progress
};

}  // namespace ember

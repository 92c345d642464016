#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ember {

class Node;

/// Per-frame update hooks of nodes (in the order first scheduled) and interval timers for
/// any target (in scheduling order). A hook or timer scheduled, or a node resumed, during a
/// frame first runs in the next frame, like an action; unscheduling takes effect at once,
/// also from inside the call.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    virtual ~Scheduler() = default;

    /// Calls node->update(dt) each frame while the node runs; again keeps its place.
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    /// Makes a node's hook wait for the next pass (the node just entered a running scene).
    void resumeTarget(Node* node);

    /// Calls fn(elapsed) on the first frame where the elapsed time >= interval, carrying the
    /// remainder; at most once a frame. The same key and target again replaces the interval
    /// and keeps the place. The owner must unschedule before the target dies.
    void schedule(Callback fn, void* target, float interval, const std::string& key);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    bool isScheduled(const std::string& key, void* target) const;

    /// Opens a frame; what is scheduled or resumed from here on waits for the next one.
    void beginFrame() { ++frame_; }
    /// The update-hook pass of a frame.
    void runUpdates(float dt);
    /// The timer pass of a frame.
    void runTimers(float dt);
    /// Number of live update hooks.
    size_t getUpdateCount() const { return liveUpdates_; }
    /// Drops everything (test teardown).
    void clear();

private:
    struct UpdateEntry {
        Node* node;
        uint64_t eligibleFrom;
        bool alive;
    };
    struct Timer {
        Callback fn;
        void* target;
        std::string key;
        float interval;
        double elapsed;
        uint64_t eligibleFrom;
        bool alive;
    };

    Timer* findTimer(const std::string& key, void* target);

    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    uint64_t frame_ = 0;  // the frame now running, or the last one run between frames
    size_t liveUpdates_ = 0;
    int busy_ = 0;  // no compaction while a pass walks the lists
    bool updatesDirty_ = false;
    bool timersDirty_ = false;
};

}  // namespace ember

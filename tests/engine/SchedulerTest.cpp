/*
 * Pins the order in which a stage frame runs actions, update hooks and timers, and when a change
 * made during a frame takes effect. Hooked nodes append their names to one shared string, so a
 * test steps the stage and compares the whole sequence of calls. Timers use the address of a local
 * variable as their target and capture locals by reference, so a test has to unschedule them
 * before it returns.
 */
#include <cmath>

#include "EngineFixture.h"
#include "ember/Actions.h"

using namespace ember;

namespace {

// A node whose update appends its name, and can run a hook inside its update.
class Hooked : public Node {
public:
    // The log is kept as a raw pointer, so the string must outlive the node's last update. The
    // node is autoreleased: add it to a parent or hold it in a RefPtr.
    static Hooked* make(std::string* log, const std::string& name) {
        auto* h = new Hooked();
        h->log_ = log;
        h->setName(name);
        h->autorelease();
        return h;
    }
    void update(float) override {
        *log_ += getName();
        // Runs after the name is logged, so a hook that unschedules itself still counts for this
        // frame. Calling an empty std::function would throw, hence the check.
        if (inside) inside();
    }
    std::function<void()> inside;

private:
    std::string* log_ = nullptr;
};

class SchedulerTest : public EngineFixture {
protected:
    // Adds the node to the scene but leaves scheduling to the test, so that call order can differ
    // from child order.
    Hooked* hooked(const std::string& name) {
        Hooked* h = Hooked::make(&order, name);
        scene->addChild(h);
        return h;
    }
    std::string order;
};

TEST_F(SchedulerTest, UpdatesRunInFirstScheduledOrderAndReschedulingKeepsThePlace) {
    Hooked* a = hooked("a");
    Hooked* b = hooked("b");
    b->scheduleUpdate();
    a->scheduleUpdate();
    b->scheduleUpdate();  // again: nothing changes, no doubled call
    stage()->stepFrame();
    EXPECT_EQ(order, "ba");
}

TEST_F(SchedulerTest, TheHookScheduledLastWinsAWriteBothMake) {
    bool lock = false;
    Hooked* settle = hooked("s");
    Hooked* release = hooked("r");
    settle->inside = [&] { lock = true; };
    release->inside = [&] { lock = false; };
    settle->scheduleUpdate();
    release->scheduleUpdate();
    stage()->stepFrame();
    // settle runs first and sets true, then release sets false, which stays.
    EXPECT_FALSE(lock);
}

TEST_F(SchedulerTest, UnschedulingTakesEffectAtOnceEvenInsideAHook) {
    Hooked* a = hooked("a");
    Hooked* b = hooked("b");
    Hooked* c = hooked("c");
    a->inside = [&] {
        a->unscheduleUpdate();
        c->unscheduleUpdate();
    };
    for (Hooked* h : {a, b, c})
        h->scheduleUpdate();
    stage()->stepFrames(2);
    // In frame 1, a drops itself and c before c's turn, leaving "ab"; frame 2 runs only b.
    EXPECT_EQ(order, "abb");
}

TEST_F(SchedulerTest, AHookScheduledDuringThePassFirstRunsNextFrame) {
    Hooked* a = hooked("a");
    Hooked* late = hooked("l");
    a->inside = [&] { late->scheduleUpdate(); };
    a->scheduleUpdate();
    stage()->stepFrames(2);
    // Frame 1 logs "a" alone although l joined during it; frame 2 logs "al".
    EXPECT_EQ(order, "aal");
}

TEST_F(SchedulerTest, HooksAndTimersStartedInsideAFrameFirstRunInTheNext) {
    Hooked* h = hooked("u");
    h->runAction(CallFunc::create([&] { h->scheduleUpdate(); }));  // in frame 1
    std::vector<uint64_t> fired;
    int key = 0;
    h->inside = [&] {  // in frame 2
        // Schedules the timer only once, in frame 2; later calls find it already there.
        if (stage()->getScheduler()->isScheduled("t", &key)) return;
        stage()->getScheduler()->schedule([&](float) { fired.push_back(stage()->getFrameCount()); }, &key,
                                          0.05f, "t");
    };
    stage()->stepFrames(5);
    // Four calls, in frames 2 to 5. Actions run before updates, so without the delay frame 1 would
    // add a fifth.
    EXPECT_EQ(order, "uuuu");
    EXPECT_EQ(fired, (std::vector<uint64_t>{5}));  // three frames after frame 2
    stage()->getScheduler()->unscheduleAllForTarget(&key);
}

TEST_F(SchedulerTest, HooksRunOnlyWhileRunningAndAreDroppedOnRemoval) {
    RefPtr<Hooked> loose(Hooked::make(&order, "x"));
    loose->scheduleUpdate();
    stage()->stepFrame();
    EXPECT_EQ(order, "");
    Node* holder = Node::create();
    scene->addChild(holder);
    holder->addChild(loose.get());
    stage()->stepFrame();
    // Keeps the holder alive while it has no parent, so it can be added again.
    RefPtr<Node> keep(holder);
    holder->removeFromParentAndCleanup(false);
    stage()->stepFrame();
    scene->addChild(holder);
    stage()->stepFrame();
    // One x for each frame in the scene. Removal without cleanup only pauses the hook; the removal
    // below drops it, also for a child of the removed node.
    EXPECT_EQ(order, "xx");
    holder->removeFromParent();
    EXPECT_FALSE(loose->isUpdateScheduled());
}

TEST_F(SchedulerTest, TimersFireWhenElapsedReachesTheIntervalAndCarryTheRest) {
    std::vector<uint64_t> frames;
    int key = 0;
    stage()->getScheduler()->schedule([&](float) { frames.push_back(stage()->getFrameCount()); }, &key, 0.05f,
                                      "gesture");
    stage()->stepFrames(60);
    // 60 frames hold 20 intervals of three frames each, so the first firing is on frame 3.
    ASSERT_EQ(frames.size(), static_cast<size_t>(std::floor(60 * double(Stage::DEFAULT_INTERVAL) / 0.05f)));
    EXPECT_EQ(frames.front(), 3u);
    stage()->getScheduler()->unschedule("gesture", &key);
    stage()->stepFrames(10);
    EXPECT_EQ(frames.size(), 20u);
}

TEST_F(SchedulerTest, OneFrameRunsActionsThenUpdatesThenTimers) {
    Hooked* h = hooked("u");
    h->scheduleUpdate();
    h->runAction(CallFunc::create([&] { order += "a"; }));
    int key = 0;
    stage()->getScheduler()->schedule([&](float) { order += "t"; }, &key, 0, "t");
    stage()->stepFrame();
    // The hook was scheduled before the action was started, so the order comes from the frame's
    // phases, not from the calls. Interval 0 lets the timer fire in the first frame.
    EXPECT_EQ(order, "aut");
    stage()->getScheduler()->unscheduleAllForTarget(&key);
}

}  // namespace

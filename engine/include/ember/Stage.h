#pragma once

#include <cstdint>

#include "ember/ActionManager.h"
#include "ember/Dispatcher.h"
#include "ember/RefPtr.h"
#include "ember/Scene.h"
#include "ember/Scheduler.h"
#include "ember/Types.h"
#include "ember/View.h"

namespace ember {

class PhysicsBody;

/// The director: runs scenes on a manual clock. No wall clock is read and no thread started.
///
/// One frame (stepFrame) advances time by the frame interval dt and does, in this order:
///   1. actions, in the order they were started (one global list);
///   2. per-frame update hooks, in the order they were first scheduled;
///   3. interval timers, in scheduling order;
///   4. physics: the world of each running scene is stepped;
///   5. the scene transition advances; when its fade has ended the outgoing scene leaves
///      the tree and is released;
///   6. the deferred-release pool is drained.
/// Touches and lifecycle calls come between frames. While the loop is stopped nothing
/// advances and touches are dropped. During a transition no touch is dispatched.
class Stage {
public:
    /// The default frame interval, 1/60 s as a float.
    static constexpr float DEFAULT_INTERVAL = 0.016666668f;

    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    virtual ~Stage();

    static Stage* getInstance();

    // --- view -------------------------------------------------------------------------------
    View* getView() const { return view_.get(); }
    void setView(View* view) { view_ = view; }
    /// Window size = visible size = the view's design size (640 x 1136 without a view).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    // --- clock ------------------------------------------------------------------------------
    void setAnimationInterval(float interval) { interval_ = interval; }
    float getAnimationInterval() const { return interval_; }
    /// Runs one frame (see the class comment); nothing while stopped.
    void stepFrame();
    void stepFrames(int count);
    /// Runs ceil(seconds / dt) frames; nothing for a time that is not positive, and nothing but
    /// a log line for one that needs more frames than an int counts.
    void advance(double seconds);
    /// Frames run since the last reset.
    uint64_t getFrameCount() const { return frameCount_; }
    /// Seconds run since the last reset (sum of dt in double).
    double getTime() const { return time_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimationStopped() const { return stopped_; }

    // --- scenes -----------------------------------------------------------------------------
    /// Runs the first scene without a transition; it is running at once.
    void runWithScene(Scene* scene);
    /// Replaces the running scene at once.
    void replaceScene(Scene* scene);
    /// Fades through a colour: the new scene runs from this call, the old one until the fade
    /// ends; no touches meanwhile. A second call during a fade drops the first outgoing scene.
    void replaceSceneWithFade(float duration, Scene* scene, Color3B color = Color3B::BLACK);
    /// The scene that runs, or the incoming one during a transition.
    Scene* getRunningScene() const { return runningScene_.get(); }
    /// The scene leaving during a transition, or nullptr.
    Scene* getOutgoingScene() const { return outgoing_.get(); }
    bool isTransitionRunning() const { return outgoing_.get() != nullptr; }
    /// 0..1 through the fade; 0 when none runs.
    float getTransitionProgress() const;
    /// The colour of the running fade.
    Color3B getTransitionColor() const { return fadeColor_; }

    // --- services ---------------------------------------------------------------------------
    Dispatcher* getDispatcher() { return &dispatcher_; }
    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }

    // --- test input (between frames) --------------------------------------------------------
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    /// Began and ended at one point, with no frame between.
    void tap(Vec2 location);
    /// Raises a contact-begin on the running scenes' contact listeners; returns their answer.
    bool raiseContactBegin(PhysicsBody* a = nullptr, PhysicsBody* b = nullptr);

    /// Tears everything down for the next test: scenes, transition, clock, dispatcher,
    /// scheduler, actions, pool, view and frame interval.
    void reset();

private:
    bool acceptsTouches() const;
    void stepPhysics(float dt);
    void stepTransition(float dt);
    void finishTransition();
    static void leave(Scene* scene);

    ActionManager actionManager_;
    Scheduler scheduler_;
    Dispatcher dispatcher_;
    RefPtr<View> view_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> outgoing_;
    double fadeDuration_ = 0;
    double fadeElapsed_ = 0;
    Color3B fadeColor_ = Color3B::BLACK;
    float interval_ = DEFAULT_INTERVAL;
    uint64_t frameCount_ = 0;
    double time_ = 0;
    bool stopped_ = false;
};

}  // namespace ember

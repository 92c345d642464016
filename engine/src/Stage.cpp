/*
 * Drives the engine one fixed step at a time and handles the switch between scenes. stepFrame runs
 * actions, node updates, timers, physics and the fade in that order, and drains the autorelease
 * pool last. During a fade two scenes are held: runningScene_ is already the new one, while
 * outgoing_ keeps the old one until finishTransition makes it leave. Touches are refused during a
 * fade and while the stage is stopped. reset tears all this down so that the stage can be used
 * again.
 */
#include "ember/Stage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

#include "ember/AutoreleasePool.h"
#include "ember/Log.h"
#include "ember/PhysicsContact.h"
#include "ember/PhysicsWorld.h"
#include "ember/Scene.h"
#include "ember/View.h"

namespace ember {

namespace {
constexpr Size DESIGN_SIZE{640, 1136};
}

Stage::Stage() = default;

Stage::~Stage() = default;

Stage* Stage::getInstance() {
    // Never destroyed: nodes that outlive main() must still find their stage.
    static Stage* stage = new Stage();
    return stage;
}

Size Stage::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : DESIGN_SIZE;
}

// --- clock ------------------------------------------------------------------------------------

void Stage::stepFrame() {
    if (stopped_) return;
    const float dt = interval_;
    ++frameCount_;
    time_ += dt;
    scheduler_.beginFrame();
    actionManager_.update(dt);
    scheduler_.runUpdates(dt);
    scheduler_.runTimers(dt);
    stepPhysics(dt);
    stepTransition(dt);
    // Last, so objects autoreleased during the frame stay valid for the steps above.
    AutoreleasePool::getInstance()->drain();
}

void Stage::stepFrames(int count) {
    for (int i = 0; i < count; ++i)
        stepFrame();
}

void Stage::advance(double seconds) {
    if (!(seconds > 0)) return;  // NaN too
    // Rounds up to whole frames: at an interval of 0.25, advance(0.6) runs 3 frames, which is 0.75
    // of stage time.
    const double frames = std::ceil(seconds / static_cast<double>(interval_));
    // Checked before the cast below, which is undefined for a value beyond the int range.
    if (!(frames <= INT_MAX)) {
        log("Stage: advance(%g s) would run more than %d frames; ignored", seconds, INT_MAX);
        return;
    }
    stepFrames(static_cast<int>(frames));
}

void Stage::stopAnimation() {
    stopped_ = true;
    // A stopped stage passes no touch on, so a touch in progress would not get its end.
    dispatcher_.dropTouch();
}

void Stage::startAnimation() {
    stopped_ = false;
}

void Stage::stepPhysics(float dt) {
    for (Scene* scene : {outgoing_.get(), runningScene_.get()}) {
        if (scene && scene->isRunning() && scene->getPhysicsWorld()) scene->getPhysicsWorld()->step(dt);
    }
}

// --- scenes -----------------------------------------------------------------------------------

void Stage::leave(Scene* scene) {
    if (!scene) return;
    // Keeps the scene alive between onExit and cleanup, should onExit release the last other
    // reference.
    RefPtr<Scene> hold(scene);
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}

void Stage::runWithScene(Scene* scene) {
    if (!EMBER_ASSERT(scene != nullptr, "runWithScene: the scene is null")) return;
    if (!EMBER_ASSERT(!runningScene_, "runWithScene: a scene already runs; replacing it")) {
        replaceScene(scene);
        return;
    }
    runningScene_ = scene;
    scene->onEnter();
}

void Stage::replaceScene(Scene* scene) {
    if (!EMBER_ASSERT(scene != nullptr, "replaceScene: the scene is null")) return;
    if (scene == runningScene_.get()) return;
    RefPtr<Scene> hold(scene);  // it may be the scene that is fading out, which leaves first
    finishTransition();
    RefPtr<Scene> old = std::move(runningScene_);
    // Set before the old scene leaves, so code run by its onExit already finds the new scene in
    // place.
    runningScene_ = scene;
    leave(old.get());
    old.reset();
    scene->onEnter();
}

void Stage::replaceSceneWithFade(float duration, Scene* scene, Color3B color) {
    if (!EMBER_ASSERT(scene != nullptr, "replaceSceneWithFade: the scene is null")) return;
    if (!runningScene_) {
        runWithScene(scene);
        return;
    }
    if (!EMBER_ASSERT(scene != runningScene_.get(), "replaceSceneWithFade: the scene already runs")) return;
    RefPtr<Scene> hold(scene);  // it may be the scene that is fading out, which leaves first
    finishTransition();         // a second replace: the first fade's outgoing scene leaves at once
    // Done before outgoing_ is set: from then on acceptsTouches is false, and the end of a held
    // touch wouldn't reach the dispatcher.
    dispatcher_.dropTouch();
    outgoing_ = std::move(runningScene_);
    runningScene_ = scene;
    // A duration of zero or less ends the fade at the next stepTransition.
    fadeDuration_ = duration > 0 ? duration : 0;
    fadeElapsed_ = 0;
    fadeColor_ = color;
    scene->onEnter();
}

float Stage::getTransitionProgress() const {
    if (!outgoing_) return 0;
    // Guards the division below, where 0.5 elapsed of 2 gives 0.25.
    if (fadeDuration_ <= 0) return 1;
    return static_cast<float>(std::min(1.0, fadeElapsed_ / fadeDuration_));
}

void Stage::stepTransition(float dt) {
    if (!outgoing_) return;
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fadeDuration_) finishTransition();
}

void Stage::finishTransition() {
    // outgoing_ is emptied before leave, so a scene change made from onExit finds no fade and
    // doesn't leave the same scene a second time.
    RefPtr<Scene> old = std::move(outgoing_);
    outgoing_ = nullptr;
    leave(old.get());
}

// --- test input -------------------------------------------------------------------------------

bool Stage::acceptsTouches() const {
    return !stopped_ && !outgoing_;
}

void Stage::touchBegan(Vec2 location) {
    if (acceptsTouches()) dispatcher_.touchBegan(location);
}

void Stage::touchMoved(Vec2 location) {
    if (acceptsTouches()) dispatcher_.touchMoved(location);
}

void Stage::touchEnded(Vec2 location) {
    if (acceptsTouches()) dispatcher_.touchEnded(location);
}

void Stage::touchCancelled() {
    if (acceptsTouches()) dispatcher_.touchCancelled();
}

void Stage::tap(Vec2 location) {
    touchBegan(location);
    touchEnded(location);
}

bool Stage::raiseContactBegin(PhysicsBody* a, PhysicsBody* b) {
    // Lives on the stack, so a listener must not keep a pointer to it after the dispatch returns.
    PhysicsContact contact(a, b);
    return dispatcher_.dispatchContactBegin(contact);
}

// --- teardown ---------------------------------------------------------------------------------

void Stage::reset() {
    dispatcher_.dropTouch();
    // What waits for the end of the frame goes first, while the scenes it may refer to still exist.
    AutoreleasePool::getInstance()->drainAll();
    finishTransition();
    RefPtr<Scene> running = std::move(runningScene_);
    runningScene_ = nullptr;
    leave(running.get());
    running.reset();
    // Leaving the scenes may have autoreleased more objects; they go before the action manager and
    // scheduler are cleared.
    AutoreleasePool::getInstance()->drainAll();
    actionManager_.clear();
    scheduler_.clear();
    dispatcher_.clear();
    AutoreleasePool::getInstance()->drainAll();
    view_ = nullptr;
    interval_ = DEFAULT_INTERVAL;
    frameCount_ = 0;
    time_ = 0;
    stopped_ = false;
    fadeDuration_ = 0;
    fadeElapsed_ = 0;
    fadeColor_ = Color3B::BLACK;
}

}  // namespace ember

/*
 * Drives the stage frame by frame and checks scene replacement, fades, touches, the window size
 * and teardown. CountingScene supplies much of the evidence: its frame count shows when a scene
 * was stepped, and the flag its destructor sets shows when it was released. The tests hold plain
 * pointers to their scenes, so a scene must not be read once the stage has dropped it. Fades are
 * counted in frames at 60 per second, so a fade of 2 seconds takes 120 steps.
 */
#include <cmath>

#include "EngineFixture.h"
#include "ember/Actions.h"
#include "ember/TouchListener.h"
#include "ember/View.h"
#include "ember/Widget.h"

using namespace ember;

namespace {

// A scene that counts the frames its update hook ran and reports its destruction.
class CountingScene : public Scene {
public:
    // The caller gets no ownership: autorelease leaves the scene to the deferred-release pool, so
    // it has to be handed to the stage before a frame drains that pool. The flag must outlive the
    // scene, because the destructor writes through the pointer.
    static CountingScene* make(bool* destroyed) {
        auto* s = new CountingScene();
        s->init();
        s->destroyed_ = destroyed;
        s->scheduleUpdate();
        s->autorelease();
        return s;
    }
    // The last chance to copy the frame count out; once the scene is gone its member can't be
    // read.
    ~CountingScene() override {
        if (destroyed_) *destroyed_ = true;
        if (lastCount_) *lastCount_ = frames;
    }
    void update(float) override { ++frames; }
    // Where to leave the frame count when destroyed.
    void reportTo(int* count) { lastCount_ = count; }

    int frames = 0;

private:
    // Either pointer may stay null: make fills the first and reportTo the second, and the
    // destructor skips one that is not set.
    bool* destroyed_ = nullptr;
    int* lastCount_ = nullptr;
};

class StageTest : public EngineFixture {
protected:
    // The button spans 640 x 1136 from its lower-left corner, so with a parent at the origin a
    // touch anywhere in the window hits it. The counter rises for a cancelled touch as well as an
    // ended one, so a count of zero proves that no touch was closed on the widget in either way.
    Widget* addButton(Node* parent, int* ended) {
        Widget* w = Widget::create();
        w->setContentSize(Size(640, 1136));
        w->setAnchorPoint(Vec2::ZERO);
        w->setTouchEnabled(true);
        w->addTouchEventListener([ended](Ref*, Widget::TouchEventType t) {
            if (t == Widget::TouchEventType::ENDED || t == Widget::TouchEventType::CANCELED) ++*ended;
        });
        parent->addChild(w);
        return w;
    }
};

struct AdvanceCase {
    double seconds;
    uint64_t frames;
};

class Advance : public StageTest, public ::testing::WithParamInterface<AdvanceCase> {};

// A part of a frame counts as a whole one: 0.01 s is 0.6 of a frame and runs 1. An exact multiple
// must not gain a frame from floating-point error, so 0.2 s runs 12 and not 13.
TEST_P(Advance, RunsCeilOfSecondsOverDtFrames) {
    stage()->advance(GetParam().seconds);
    EXPECT_EQ(stage()->getFrameCount(), GetParam().frames);
}

// Zero, negative, NaN and the huge 1e12 must run no frame at all, so a senseless duration can't
// keep the loop busy.
INSTANTIATE_TEST_SUITE_P(Durations, Advance,
                         ::testing::Values(AdvanceCase{1.0, 60}, AdvanceCase{0.5, 30}, AdvanceCase{0.2, 12},
                                           AdvanceCase{0.01, 1}, AdvanceCase{0, 0}, AdvanceCase{2.5, 150},
                                           AdvanceCase{-1, 0}, AdvanceCase{std::nan(""), 0},
                                           AdvanceCase{1e12, 0}));

TEST_F(StageTest, TheFadeRunsTheOldSceneUntilItsEndAndTheNewOneFromTheStart) {
    bool oldGone = false;
    bool newGone = false;
    int oldFrames = 0;
    auto* oldScene = CountingScene::make(&oldGone);
    oldScene->reportTo(&oldFrames);
    stage()->replaceScene(oldScene);
    stage()->stepFrames(10);
    ASSERT_EQ(oldScene->frames, 10);

    auto* newScene = CountingScene::make(&newGone);
    uint64_t timerAt = 0;
    // The delay takes 60 frames from the replace call, on top of the 10 already run, so the
    // callback reads frame 70.
    newScene->runAction(Sequence::create(
        {DelayTime::create(1.0), CallFunc::create([&] { timerAt = stage()->getFrameCount(); })}));
    stage()->replaceSceneWithFade(2.0f, newScene, Color3B::WHITE);
    // The new scene is the running one from the replace call on; until the fade ends the old scene
    // stays alive beside it.
    EXPECT_TRUE(newScene->isRunning());
    EXPECT_TRUE(stage()->isTransitionRunning());
    EXPECT_EQ(stage()->getRunningScene(), newScene);
    EXPECT_EQ(stage()->getTransitionColor(), Color3B::WHITE);

    stage()->stepFrames(60);
    EXPECT_EQ(timerAt, 70u);  // the new scene counts from the replace call
    // 60 of the fade's 120 frames are done. The tolerance allows for float steps that don't add up
    // exactly.
    EXPECT_NEAR(stage()->getTransitionProgress(), 0.5f, 1e-3);
    stage()->stepFrames(59);
    EXPECT_FALSE(oldGone);
    // 10 frames before the fade and 119 in it.
    EXPECT_EQ(oldScene->frames, 129);
    stage()->stepFrame();
    // 10 + 120 frames. The count comes through reportTo, since oldScene is already destroyed here
    // and its own member must not be read.
    EXPECT_EQ(oldFrames, 130) << "the old scene runs in the last frame of the fade";
    EXPECT_TRUE(oldGone);
    EXPECT_FALSE(stage()->isTransitionRunning());
    EXPECT_EQ(newScene->frames, 120);
}

// The first touch begins on the old button before the fade and is released during it. Because the
// counters also count cancelled touches, the zero total shows that the claim is dropped without
// any closing event.
TEST_F(StageTest, NoTouchesDuringAFadeAndEarlierClaimsGetNothingMore) {
    int oldEnded = 0;
    int newEnded = 0;
    addButton(scene, &oldEnded);
    Scene* next = Scene::create();
    addButton(next, &newEnded);
    stage()->touchBegan(Vec2(10, 10));
    stage()->replaceSceneWithFade(2.0f, next);
    stage()->touchEnded(Vec2(10, 10));
    stage()->tap(Vec2(10, 10));
    // Together with the next tap this pins the boundary: after 119 of 120 frames a tap is still
    // ignored, and one frame later the new scene takes it.
    stage()->stepFrames(119);
    stage()->tap(Vec2(10, 10));
    EXPECT_EQ(oldEnded + newEnded, 0);
    stage()->stepFrame();
    stage()->tap(Vec2(10, 10));
    EXPECT_EQ(newEnded, 1);
    EXPECT_EQ(oldEnded, 0);
}

// Only one scene is kept as outgoing. The second replace releases the first scene inside the call,
// before its fade is over, and makes middle, which was running until then, the outgoing scene of a
// new fade of full length.
TEST_F(StageTest, ASecondReplaceDuringAFadeDropsTheFirstOutgoingScene) {
    bool firstGone = false;
    bool middleGone = false;
    auto* first = CountingScene::make(&firstGone);
    stage()->replaceScene(first);
    stage()->stepFrame();
    auto* middle = CountingScene::make(&middleGone);
    stage()->replaceSceneWithFade(2.0f, middle);
    stage()->stepFrames(30);
    Scene* last = Scene::create();
    stage()->replaceSceneWithFade(2.0f, last);
    EXPECT_TRUE(firstGone);
    EXPECT_FALSE(middleGone);
    EXPECT_EQ(stage()->getOutgoingScene(), middle);
    EXPECT_EQ(stage()->getRunningScene(), last);
    stage()->stepFrames(120);
    EXPECT_TRUE(middleGone);
}

TEST_F(StageTest, AReplaceMayComeFromAnActionOnTheLeavingScene) {
    bool firstGone = false;
    auto* clear = CountingScene::make(&firstGone);
    stage()->replaceScene(clear);
    Scene* title = Scene::create();
    stage()->replaceSceneWithFade(2.0f, title);
    Node* layer = Node::create();
    clear->addChild(layer);
    // By now clear is itself fading out, so the replace in this callback destroys the scene that
    // holds the node whose action is running. The callback goes on after that and therefore uses
    // nothing but the test's own variables.
    layer->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create([&] {
                                           stage()->replaceSceneWithFade(2.0f, Scene::create());
                                           EXPECT_TRUE(firstGone);
                                       })}));
    // The delay is 30 frames and one more leaves a margin. This is far short of the 120 frames of
    // the first fade, so the scene can only have gone through the second replace.
    stage()->stepFrames(31);
    EXPECT_TRUE(firstGone);
    EXPECT_EQ(stage()->getOutgoingScene(), title);
}

TEST_F(StageTest, ASceneEnteredFromAnActionFirstStepsInTheNextFrame) {
    bool gone = false;
    auto* next = CountingScene::make(&gone);
    uint64_t actionAt = 0;
    next->runAction(CallFunc::create([&] { actionAt = stage()->getFrameCount(); }));
    scene->runAction(CallFunc::create([&] { stage()->replaceSceneWithFade(1.0f, next); }));
    stage()->stepFrame();
    EXPECT_TRUE(next->isRunning());
    // The new scene is entered in the middle of frame 1, yet neither its update nor its action may
    // run in what is left of that frame; otherwise its timers would be one frame ahead.
    EXPECT_EQ(next->frames, 0) << "its update ran in the frame of the replace";
    EXPECT_EQ(actionAt, 0u);
    stage()->stepFrame();
    EXPECT_EQ(next->frames, 1);
    // The second step reads 2 inside the action, so the stage counts a frame before it runs the
    // frame's actions.
    EXPECT_EQ(actionAt, 2u);
}

// Here the incoming scene is also the outgoing one. The stage has to take hold of it as the
// running scene before it lets go of it as the outgoing one, or the swap would destroy it. Both
// kinds of replace must keep that order.
TEST_F(StageTest, ReplacingWithTheSceneThatIsFadingOutBringsItBack) {
    for (bool withFade : {true, false}) {
        bool gone = false;
        auto* first = CountingScene::make(&gone);
        stage()->replaceScene(first);
        stage()->stepFrame();
        stage()->replaceSceneWithFade(1.0f, Scene::create());
        stage()->stepFrame();
        if (withFade) {
            stage()->replaceSceneWithFade(1.0f, first);
        } else {
            stage()->replaceScene(first);
        }
        EXPECT_FALSE(gone) << withFade;
        EXPECT_EQ(stage()->getRunningScene(), first) << withFade;
        EXPECT_TRUE(first->isRunning()) << withFade;
        stage()->stepFrames(60);
        EXPECT_FALSE(stage()->isTransitionRunning()) << withFade;
        EXPECT_EQ(stage()->getRunningScene(), first) << withFade;
        // A final replace must destroy the scene, which shows that bringing it back left no extra
        // reference behind.
        stage()->replaceScene(Scene::create());
        EXPECT_TRUE(gone) << withFade;
    }
}

// A plain replace keeps no outgoing scene, so the old one is destroyed inside the call and no
// further frame is needed.
TEST_F(StageTest, ReplaceSceneSwapsAtOnce) {
    bool gone = false;
    auto* first = CountingScene::make(&gone);
    stage()->replaceScene(first);
    stage()->stepFrame();
    stage()->replaceScene(Scene::create());
    EXPECT_TRUE(gone);
    EXPECT_FALSE(stage()->isTransitionRunning());
}

// While stopped, advance changes neither the frame count nor the time, and running actions stand
// still.
TEST_F(StageTest, AStoppedLoopDoesNothing) {
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(FadeOut::create(0.1));
    stage()->stopAnimation();
    stage()->advance(5);
    EXPECT_EQ(stage()->getFrameCount(), 0u);
    EXPECT_EQ(stage()->getTime(), 0.0);
    EXPECT_EQ(n->getOpacity(), 255);
    stage()->startAnimation();
    // 0.1 s is 6 frames, just enough to finish a fade-out of the same length.
    stage()->advance(0.1);
    EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(StageTest, TheViewGivesTheWindowSize) {
    EXPECT_EQ(stage()->getWinSize(), Size(640, 1136));
    View* view = View::create("DezoreDaro", Rect(0, 0, 320, 568), 1.0f);
    stage()->setView(view);
    EXPECT_EQ(stage()->getWinSize(), Size(320, 568));
    // The design resolution changes the visible size but not the frame size. 320 x 568 and 640 x
    // 1136 have the same proportions, so SHOW_ALL leaves no bars and the visible origin stays at
    // zero.
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(stage()->getVisibleSize(), Size(640, 1136));
    EXPECT_EQ(stage()->getVisibleOrigin(), Vec2::ZERO);
    EXPECT_EQ(view->getFrameSize(), Size(320, 568));
    EXPECT_EQ(view->getName(), "DezoreDaro");
}

TEST_F(StageTest, ResetTearsEverythingDown) {
    bool gone = false;
    auto* s = CountingScene::make(&gone);
    stage()->replaceSceneWithFade(1.0f, s);
    // At half a second per frame, the single step below brings the one-second fade only halfway,
    // so reset meets a transition that is still running.
    stage()->setAnimationInterval(0.5f);
    stage()->setView(View::create("v", Rect(0, 0, 1, 1)));
    stage()->getScheduler()->schedule([](float) {}, this, 1, "k");
    stage()->stepFrame();
    stage()->reset();
    EXPECT_TRUE(gone);
    EXPECT_EQ(stage()->getRunningScene(), nullptr);
    EXPECT_FALSE(stage()->isTransitionRunning());
    EXPECT_EQ(stage()->getView(), nullptr);
    EXPECT_EQ(stage()->getAnimationInterval(), Stage::DEFAULT_INTERVAL);
    EXPECT_EQ(stage()->getFrameCount(), 0u);
    EXPECT_FALSE(stage()->getScheduler()->isScheduled("k", this));
    EXPECT_EQ(stage()->getDispatcher()->getListenerCount(), 0u);
}

// The probe has no owner but the deferred-release pool, which is drained at the end of a frame.
// Engine objects that should live longer must be retained or given a parent before then.
TEST_F(StageTest, ObjectsMadeBetweenFramesDieAtTheEndOfTheNextFrame) {
    bool gone = false;
    Probe::make(&gone);
    EXPECT_FALSE(gone);
    stage()->stepFrame();
    EXPECT_TRUE(gone);
}

}  // namespace

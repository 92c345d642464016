/*
 * Checks on which frame actions finish, which values they leave behind, and what happens when
 * callbacks stop actions or remove nodes during a step. Nodes are added to the fixture's scene,
 * given actions, and moved on by stepping the stage, whose frame count serves as the clock. Sixty
 * frames make one second, and the first step is frame 1. Most expected values are exact, since
 * actions must land on their targets and not merely near them.
 */
#include <cmath>

#include "EngineFixture.h"
#include "ember/Actions.h"

using namespace ember;

namespace {

class ActionTest : public EngineFixture {
protected:
    // The scene owns the node, so the plain pointer is good only while the node stays in the tree
    // or something else holds it.
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    // Runs action then a call that records the frame it ran in.
    uint64_t frameOf(Action* action) {
        // Zero means "not run yet", which works because the first step already counts as frame 1.
        // The result is the stage's absolute frame count, so it equals the duration only if no
        // frame was stepped before.
        uint64_t at = 0;
        Node* n = addNode();
        n->runAction(Sequence::create({action, CallFunc::create([&] { at = stage()->getFrameCount(); })}));
        // The limit keeps an action that never ends from hanging the test; 0 is returned then. It
        // leaves room for actions of up to about 6.6 seconds.
        for (int i = 0; i < 400 && at == 0; ++i)
            stage()->stepFrame();
        return at;
    }
};

struct DelayCase {
    double seconds;
    uint64_t frame;
};

class DelayTiming : public ActionTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTiming, FinishesOnFirstFrameWhereElapsedReachesTime) {
    EXPECT_EQ(frameOf(DelayTime::create(GetParam().seconds)), GetParam().frame);
}

// 0.03 s needs two frames, since one frame is about 0.0167 s and two are about 0.0333 s. Even a
// delay of zero ends on frame 1, because nothing finishes before a step.
INSTANTIATE_TEST_SUITE_P(Durations, DelayTiming,
                         ::testing::Values(DelayCase{1.0, 60}, DelayCase{0.5, 30}, DelayCase{0.2, 12},
                                           DelayCase{2.0, 120}, DelayCase{0.0, 1}, DelayCase{0.01, 1},
                                           DelayCase{0.03, 2}));

TEST_F(ActionTest, SequenceRunsTheInstantStepsReachedInOneFrameInOrder) {
    std::vector<std::pair<char, uint64_t>> calls;
    auto mark = [&](char c) {
        // The letter is copied, as the parameter is gone when the call runs later; the list is
        // shared by reference and outlives the steps.
        return CallFunc::create([&calls, c] { calls.emplace_back(c, stage()->getFrameCount()); });
    };
    addNode()->runAction(Sequence::create({DelayTime::create(0.5), mark('a'), mark('b'), DelayTime::create(0),
                                           mark('c'), DelayTime::create(0.5), mark('d')}));
    stage()->stepFrames(60);
    // A zero delay inside a sequence costs no frame, so a, b and c all run in frame 30. The second
    // half second counts from there and ends at 60.
    std::vector<std::pair<char, uint64_t>> expected{{'a', 30}, {'b', 30}, {'c', 30}, {'d', 60}};
    EXPECT_EQ(calls, expected);
}

TEST_F(ActionTest, StartingNeverStepsAtOnceAndStartsFromValuesSetAfterRunAction) {
    Node* n = addNode();
    n->runAction(FadeIn::create(1.0));
    n->setOpacity(0);  // set right after starting: the fade must start from here
    EXPECT_EQ(n->getOpacity(), 0);
    stage()->stepFrames(30);
    // Opacity is cut to a whole number: half way gives 255 * 0.5 = 127.5, stored as 127.
    EXPECT_EQ(n->getOpacity(), static_cast<int>(255 * (30 * double(Stage::DEFAULT_INTERVAL))));
    stage()->stepFrames(30);
    EXPECT_EQ(n->getOpacity(), 255);
}

struct FadeCase {
    const char* name;
    uint8_t start;
    // A factory rather than an action, because the test parameters are built before any fixture is
    // set up. Each test makes its own action once its node exists.
    std::function<Action*()> make;
    double seconds;
    int frames;
    uint8_t end;
};

class Fades : public ActionTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(Fades, GoFromTheCurrentOpacityAndEndExactly) {
    const FadeCase& c = GetParam();
    Node* n = addNode();
    n->setOpacity(c.start);
    n->runAction(c.make());
    // Fades of a single frame have no middle to look at, and skipping them also avoids dividing by
    // a duration of zero.
    if (c.frames > 1) {
        stage()->stepFrames(c.frames / 2);
        // The expected value follows a straight line and is cut, not rounded. For "in from 100" at
        // frame 30 of 60 it is 100 + 155 * 0.5 = 177.5, so 177.
        double p = (c.frames / 2) * double(Stage::DEFAULT_INTERVAL) / c.seconds;
        EXPECT_EQ(n->getOpacity(), static_cast<int>(c.start + (double(c.end) - c.start) * p)) << c.name;
        // Steps up to one frame before the end: 30 + 29 = 59 for a fade of 60 frames.
        stage()->stepFrames(c.frames - c.frames / 2 - 1);
        EXPECT_NE(n->getOpacity(), c.end) << c.name << ": one frame early";
    }
    // This also holds for the instant fades: running one does not apply it, it waits for the next
    // step like the others.
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    stage()->stepFrame();
    EXPECT_EQ(n->getOpacity(), c.end) << c.name;
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Fades,
    ::testing::Values(FadeCase{"in from 100", 100, [] { return FadeIn::create(1.0); }, 1.0, 60, 255},
                      FadeCase{"out from 200", 200, [] { return FadeOut::create(0.5); }, 0.5, 30, 0},
                      FadeCase{"to 51", 255, [] { return FadeTo::create(0.2, 51); }, 0.2, 12, 51},
                      FadeCase{"to 204 upwards", 0, [] { return FadeTo::create(2.0, 204); }, 2.0, 120, 204},
                      FadeCase{"instant out", 255, [] { return FadeOut::create(0); }, 0, 1, 0},
                      FadeCase{"instant in", 0, [] { return FadeIn::create(0); }, 0, 1, 255}));

TEST_F(ActionTest, RepeatForeverCarriesLeftoverTimeSoItDoesNotDrift) {
    int ticks = 0;
    addNode()->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.03), CallFunc::create([&] { ++ticks; })})));
    const int frames = 6000;  // 100 s
    stage()->stepFrames(frames);
    // If each round dropped its leftover time, 0.03 s would always take two frames and give 3000
    // ticks. Carrying it over gives 100 / 0.03, cut to 3333.
    EXPECT_EQ(ticks, static_cast<int>(std::floor(frames * double(Stage::DEFAULT_INTERVAL) / 0.03)));
}

TEST_F(ActionTest, RepeatForeverOfASixSecondChimeFiresEverySixSeconds) {
    std::vector<uint64_t> frames;
    addNode()->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(6.0), CallFunc::create([&] { frames.push_back(stage()->getFrameCount()); })})));
    stage()->stepFrames(1800);
    // The delay comes before the call, so the first chime is due at frame 360 and not at the
    // start.
    EXPECT_EQ(frames, (std::vector<uint64_t>{360, 720, 1080, 1440, 1800}));
}

TEST_F(ActionTest, RepeatRunsNTimesAndEndsOnTheSumOfItsRounds) {
    // Four rounds of 0.25 s + 0.25 s make 2 s, so 120 frames; no round may cost a frame of its
    // own.
    EXPECT_EQ(frameOf(Repeat::create(Sequence::create({FadeOut::create(0.25), FadeIn::create(0.25)}), 4)),
              120u);
}

TEST_F(ActionTest, SpawnEndsWithItsLongestPart) {
    EXPECT_EQ(frameOf(Spawn::create({ScaleTo::create(0.2, 2.0f), MoveBy::create(0.5, Vec2(10, 0))})), 30u);
}

TEST_F(ActionTest, MoveByKeepsMovesMadeByOthersAndEndsAtStartPlusDelta) {
    Node* n = addNode();
    n->setPosition(100, 50);
    n->runAction(MoveBy::create(0.2, Vec2(-640, 0)));
    stage()->stepFrames(6);
    // Half way through the 12 frames. If the action wrote start plus progress, this shift would be
    // lost at the next step; it has to add only its own share each time.
    n->setPosition(n->getPositionX() + 10, n->getPositionY() - 5);  // a rattle during the slide
    stage()->stepFrames(6);
    EXPECT_EQ(n->getPosition(), Vec2(100 - 640 + 10, 45));
}

TEST_F(ActionTest, MoveToScaleToRotateToEndExactlyAtTheirTargets) {
    Node* n = addNode();
    n->setRotation(20);
    n->runAction(Spawn::create(
        {MoveTo::create(0.3, Vec2(227, 453)), ScaleTo::create(0.3, 1.27f), RotateTo::create(0.3, 1000)}));
    stage()->stepFrames(18);
    // Compared without tolerance: at the end the targets themselves must be set, not a sum of
    // small steps.
    EXPECT_EQ(n->getPosition(), Vec2(227, 453));
    EXPECT_EQ(n->getScaleX(), 1.27f);
    EXPECT_EQ(n->getScaleY(), 1.27f);
    EXPECT_EQ(n->getRotation(), 1000.0f);
}

TEST_F(ActionTest, RotateToSpinsLinearlyWithoutNormalising) {
    Node* n = addNode();
    n->runAction(RotateTo::create(3.6, 1000));
    stage()->stepFrames(108);  // half way
    // 108 of 216 frames give 500 degrees. Reducing 1000 to its equivalent of 280 degrees would
    // show up as about 140 here.
    EXPECT_NEAR(n->getRotation(), 500, 0.1);
    stage()->stepFrames(108);
    EXPECT_EQ(n->getRotation(), 1000.0f);
}

TEST_F(ActionTest, EaseInOutReshapesProgress) {
    Node* n = addNode();
    // With rate 2 the first half follows 0.5 * (2p)^2, so p = 0.25 gives 0.125, and the second
    // half mirrors it.
    n->runAction(EaseInOut::create(MoveTo::create(1.0, Vec2(100, 0)), 2));
    stage()->stepFrames(15);  // p = 0.25 -> 0.125
    EXPECT_NEAR(n->getPositionX(), 12.5, 0.01);
    stage()->stepFrames(30);  // p = 0.75 -> 0.875
    EXPECT_NEAR(n->getPositionX(), 87.5, 0.01);
    stage()->stepFrames(15);
    EXPECT_EQ(n->getPositionX(), 100);
}

TEST_F(ActionTest, ActionsStepInGlobalStartOrderNotTreeOrder) {
    std::string order;
    Node* first = addNode();
    Node* second = addNode();
    // The node added last gets its action first, so tree order and start order would give
    // different strings.
    second->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create([&] { order += "s"; })}));
    first->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create([&] { order += "f"; })}));
    stage()->stepFrames(30);
    EXPECT_EQ(order, "sf");
}

TEST_F(ActionTest, AnActionStartedDuringThePassFirstStepsNextFrame) {
    Node* n = addNode();
    std::vector<uint64_t> frames;
    n->runAction(CallFunc::create([&] {
        frames.push_back(stage()->getFrameCount());
        // Started while the frame's actions are being stepped, so it has to wait for frame 2. The
        // third step shows that neither call repeats.
        n->runAction(CallFunc::create([&] { frames.push_back(stage()->getFrameCount()); }));
    }));
    stage()->stepFrames(3);
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
}

TEST_F(ActionTest, AnActionStoppedDuringThePassIsNotSteppedAgain) {
    Node* a = addNode();
    Node* b = addNode();
    bool bRan = false;
    // Both calls are due in frame 12, and this one started earlier. It stops the other in the very
    // pass that was about to run it.
    a->runAction(Sequence::create({DelayTime::create(0.2), CallFunc::create([&] { b->stopAllActions(); })}));
    b->runAction(Sequence::create({DelayTime::create(0.2), CallFunc::create([&] { bRan = true; })}));
    stage()->stepFrames(20);
    EXPECT_FALSE(bRan);
}

TEST_F(ActionTest, ACallbackStoppingItsOwnTargetEndsTheRestOfItsSequence) {
    Node* n = addNode();
    bool later = false;
    n->runAction(Sequence::create(
        {CallFunc::create([&] { n->stopAllActions(); }), CallFunc::create([&] { later = true; })}));
    // A second action on the same node shows that stopping from inside a callback clears all of
    // them, not only the sequence being run.
    n->runAction(RepeatForever::create(DelayTime::create(1)));
    stage()->stepFrames(2);
    EXPECT_FALSE(later);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnNodeOrAnAncestor) {
    bool childGone = false;
    bool after = false;
    Node* parent = addNode();
    Node* child = Probe::make(&childGone);
    parent->addChild(child);
    // Removing the parent drops the tree's hold on both nodes while the child's own action is
    // running. The child must live until that step returns and be destroyed by the end of the
    // frame.
    child->runAction(Sequence::create({CallFunc::create([&] {
                                           parent->removeFromParent();
                                           EXPECT_FALSE(childGone);  // the running step keeps it alive
                                       }),
                                       CallFunc::create([&] { after = true; })}));
    stage()->stepFrame();
    EXPECT_TRUE(childGone);
    EXPECT_FALSE(after);  // removal dropped the rest
}

TEST_F(ActionTest, ActionsOnANodeOutsideTheTreeWaitAndCountFromEntering) {
    uint64_t at = 0;
    Node* n = Node::create();
    // Outside the tree nothing owns the node, so the test holds it while frames pass. It lets go
    // only after the scene has taken it over.
    n->retain();
    n->runAction(
        Sequence::create({DelayTime::create(1.0), CallFunc::create([&] { at = stage()->getFrameCount(); })}));
    stage()->stepFrames(100);
    EXPECT_EQ(at, 0u);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    scene->addChild(n);
    n->release();
    stage()->stepFrames(60);
    // The 100 frames spent outside do not count: entering at 100 plus 60 frames of delay gives
    // 160.
    EXPECT_EQ(at, 160u);
}

TEST_F(ActionTest, RemovalDropsTheSubtreesActionsButKeepModeOnlyPausesThem) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    int ticks = 0;
    child->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { ++ticks; })})));
    stage()->stepFrames(6);
    EXPECT_EQ(ticks, 1);

    // Keeps the parent, and the child with it, alive through both removals, since the scene gives
    // up its reference each time.
    RefPtr<Node> hold(parent);
    parent->removeFromParentAndCleanup(false);  // keep mode
    stage()->stepFrames(60);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    scene->addChild(parent);
    // Each tick takes 6 frames. Exactly one more tick after 6 frames shows that the 60 frames
    // outside added no time.
    stage()->stepFrames(6);
    EXPECT_EQ(ticks, 2);

    parent->removeFromParent();  // normal removal
    // The child is still attached to its parent, but its actions are gone for good: adding the
    // parent back does not revive them.
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    scene->addChild(parent);
    stage()->stepFrames(60);
    EXPECT_EQ(ticks, 2);
}

TEST_F(ActionTest, RunningTheSameActionTwiceIsRefused) {
    Node* n = addNode();
    Action* a = DelayTime::create(1);
    n->runAction(a);
    // The second call must leave the running action alone and log a message, not add a second
    // entry that would step it twice per frame.
    n->runAction(a);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(logs.contains("already running"));
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    Node* n = addNode();
    Action* chime = RepeatForever::create(DelayTime::create(6));
    chime->setTag(3);
    n->runAction(chime);
    n->runAction(DelayTime::create(5));
    EXPECT_EQ(n->getActionByTag(3), chime);
    n->stopActionByTag(3);
    EXPECT_EQ(n->getActionByTag(3), nullptr);
    // The action left is the untagged delay; stopping by tag touches only the match.
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

}  // namespace

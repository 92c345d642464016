/*
 * Checks how the stage's dispatcher hands touches and contacts to listeners: who is asked first,
 * who gets the rest of a touch, and when a listener counts as active. Most tests build nodes
 * through listening(), send touches through the stage, and compare the string of recorded calls,
 * so one comparison covers both the order and the absence of extra calls. A touch runs from began
 * through moved to ended, and tap() does the began and the ended in one go.
 */
#include <array>
#include <vector>
#include "EngineFixture.h"

#include "ember/ColorLayer.h"
#include "ember/ContactListener.h"
#include "ember/Touch.h"
#include "ember/TouchListener.h"
#include "ember/Widget.h"

using namespace ember;

namespace {

class DispatcherTest : public EngineFixture {
protected:
    // A node with a listener that records "<name>:<phase>" and claims when asked to.
    Node* listening(Node* parent, const std::string& name, bool claims, bool swallows, int z = 0,
                    float globalZ = 0) {
        Node* n = Node::create();
        n->setName(name);
        n->setGlobalZOrder(globalZ);
        parent->addChild(n, z);
        auto* l = TouchListener::create();
        l->setSwallowTouches(swallows);
        // The name and the claim are captured by value because the callbacks run long after
        // listening() has returned; only the fixture is reached through a pointer.
        l->onTouchBegan = [this, name, claims](Touch*) {
            calls += name + ":b ";
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*) { calls += name + ":m "; };
        l->onTouchEnded = [this, name](Touch*) { calls += name + ":e "; };
        l->onTouchCancelled = [this, name](Touch*) { calls += name + ":c "; };
        stage()->getDispatcher()->addListener(l, n);
        return n;
    }

    std::string calls;
};

// The depths 1000, 255 and 110 come first. The rest share depth 0 and are asked in reverse draw
// order: top is a later sibling of room, obj is drawn over its parent room, and under has z -1, so
// it is drawn before room and asked last.
TEST_F(DispatcherTest, AsksHigherGlobalDepthFirstThenTheNodeDrawnLast) {
    Node* room = listening(scene, "room", false, false);
    listening(room, "under", false, false, -1);
    listening(room, "obj", false, false);
    listening(scene, "memo", false, false, 0, 110);
    listening(scene, "fwd", false, false, 0, 255);
    listening(scene, "block", false, false, 0, 1000);
    listening(scene, "top", false, false);
    stage()->tap(Vec2(10, 10));
    EXPECT_EQ(calls, "block:b fwd:b memo:b top:b obj:b room:b under:b ");
}

// The order is fwd, mid, low. The claim of fwd does not swallow, so mid is still asked; mid
// swallows, so low never hears of the touch, not even its moves or its end.
TEST_F(DispatcherTest, ASwallowingClaimStopsTheBeganAndOnlyClaimersGetTheRest) {
    listening(scene, "low", true, true);
    Node* mid = listening(scene, "mid", true, true);
    Node* fwd = listening(scene, "fwd", true, false, 0, 255);
    EXPECT_TRUE(stage()->getDispatcher()->getClaimingNodes().empty());
    stage()->touchBegan(Vec2(1, 1));
    // The claiming nodes are listed in the order they were asked, not the order they were added.
    EXPECT_EQ(stage()->getDispatcher()->getClaimingNodes(), (std::vector<Node*>{fwd, mid}));
    stage()->touchMoved(Vec2(2, 2));
    stage()->touchEnded(Vec2(2, 2));
    EXPECT_EQ(calls, "fwd:b mid:b fwd:m mid:m fwd:e mid:e ");
    EXPECT_TRUE(stage()->getDispatcher()->getClaimingNodes().empty()) << "claims outlive the touch";
}

// Visibility plays no part for a plain listener: a hidden node both claims and swallows.
TEST_F(DispatcherTest, PlainListenersOfHiddenNodesAreStillAsked) {
    Node* hidden = listening(scene, "pad", true, true);
    hidden->setVisible(false);
    stage()->tap(Vec2(1, 1));
    EXPECT_EQ(calls, "pad:b pad:e ");
}

// The claimers are settled at the began. The blocker, though far higher in depth, gets no part of
// the running touch and wins only from the next one on.
TEST_F(DispatcherTest, ABlockerAddedMidTouchDoesNotStealIt) {
    listening(scene, "plug", true, true);
    stage()->touchBegan(Vec2(1, 1));
    listening(scene, "block", true, true, 0, 1000);
    stage()->touchMoved(Vec2(5, 5));
    stage()->touchEnded(Vec2(5, 5));
    EXPECT_EQ(calls, "plug:b plug:m plug:e ");
    calls.clear();
    stage()->tap(Vec2(1, 1));
    EXPECT_EQ(calls, "block:b block:e ");
}

TEST_F(DispatcherTest, AListenerAddedDuringADispatchWaitsForTheNextTouch) {
    Node* host = listening(scene, "low", false, false);
    auto* first = TouchListener::create();
    first->onTouchBegan = [&](Touch*) {
        calls += "first:b ";
        // At depth 500 this listener would be asked before all the others and swallow the touch,
        // so its absence from the calls shows that the running dispatch does not pick it up.
        listening(scene, "late", true, true, 0, 500);
        return false;
    };
    // The inner listening() call is evaluated before addListener() runs, so the listener that
    // records x is registered on the node ahead of first.
    stage()->getDispatcher()->addListener(first, listening(host, "x", false, false));
    stage()->tap(Vec2(1, 1));
    EXPECT_EQ(calls, "x:b first:b low:b ");  // listeners of one node: registration order
}

TEST_F(DispatcherTest, ListenersOfNodesOutsideARunningSceneAreInactive) {
    Node* loose = Node::create();
    listening(loose, "manager", true, true);
    stage()->tap(Vec2(1, 1));
    EXPECT_EQ(calls, "");
}

TEST_F(DispatcherTest, RemovingAListenerTwiceOrOneNeverAddedIsHarmless) {
    auto* l = TouchListener::create();
    l->onTouchBegan = [](Touch*) { return true; };
    // Removes a listener that no node holds yet; the add that follows must still work.
    stage()->getDispatcher()->removeListener(l);
    Node* n = Node::create();
    scene->addChild(n);
    stage()->getDispatcher()->addListener(l, n);
    EXPECT_EQ(l->getNode(), n);
    stage()->getDispatcher()->removeListener(l);
    stage()->getDispatcher()->removeListener(l);
    EXPECT_EQ(l->getNode(), nullptr);
    EXPECT_EQ(stage()->getDispatcher()->getListenerCount(), 0u);
}

TEST_F(DispatcherTest, DestroyingANodeRemovesItsListeners) {
    Node* n = listening(scene, "gone", true, true);
    EXPECT_EQ(stage()->getDispatcher()->getListenerCount(), 1u);
    n->removeFromParent();
    // The count is read only after a whole frame, since the node need not be destroyed at the
    // moment it leaves its parent.
    stage()->stepFrame();
    EXPECT_EQ(stage()->getDispatcher()->getListenerCount(), 0u);
}

// The second began reaches nobody while the first touch is down, and the end that follows still
// belongs to the first.
TEST_F(DispatcherTest, ASecondFingerIsIgnored) {
    listening(scene, "a", true, true);
    stage()->touchBegan(Vec2(1, 1));
    stage()->touchBegan(Vec2(9, 9));
    stage()->touchEnded(Vec2(1, 1));
    EXPECT_EQ(calls, "a:b a:e ");
}

TEST_F(DispatcherTest, TheTouchCarriesStartPreviousAndDelta) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<std::array<Vec2, 4>> seen;
    auto* l = TouchListener::create();
    l->onTouchBegan = [](Touch*) { return true; };
    l->onTouchMoved = [&](Touch* t) {
        // Each entry holds location, previous location, delta and start, in that order. For the
        // second move the delta is (20-15, 20-12) = (5, 8), measured from the last move and not
        // from the start.
        seen.push_back({t->getLocation(), t->getPreviousLocation(), t->getDelta(), t->getStartLocation()});
    };
    stage()->getDispatcher()->addListener(l, n);
    stage()->touchBegan(Vec2(10, 10));
    stage()->touchMoved(Vec2(15, 12));
    stage()->touchMoved(Vec2(20, 20));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1][0], Vec2(20, 20));
    EXPECT_EQ(seen[1][1], Vec2(15, 12));
    EXPECT_EQ(seen[1][2], Vec2(5, 8));
    EXPECT_EQ(seen[1][3], Vec2(10, 10));
}

TEST_F(DispatcherTest, ACallbackMayRemoveItsOwnNode) {
    bool gone = false;
    Node* n = Probe::make(&gone);
    scene->addChild(n);
    // The probe was autoreleased when made. A frame is stepped first so that the scene is left as
    // its holder and the removal in the callback is what ends it.
    stage()->stepFrame();
    auto* l = TouchListener::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [](Touch*) { return true; };
    l->onTouchEnded = [&](Touch*) {
        n->removeFromParent();
        EXPECT_FALSE(gone);  // alive until the callback returns
    };
    stage()->getDispatcher()->addListener(l, n);
    stage()->tap(Vec2(1, 1));
    // Destruction is put off only until the touch is done: the probe is gone by the time tap()
    // returns, with no further frame.
    EXPECT_TRUE(gone);
}

// Of the first touch only the began is recorded, with neither an end nor a cancel. It must not
// linger either, or the tap after the restart would be ignored as a second finger.
TEST_F(DispatcherTest, TouchesAreDroppedWhileTheLoopIsStopped) {
    listening(scene, "a", true, true);
    stage()->touchBegan(Vec2(1, 1));
    stage()->stopAnimation();
    stage()->touchEnded(Vec2(1, 1));
    stage()->tap(Vec2(1, 1));
    stage()->startAnimation();
    stage()->tap(Vec2(1, 1));
    EXPECT_EQ(calls, "a:b a:b a:e ");
}

TEST_F(DispatcherTest, ContactListenersAreActiveWhileTheirSceneRuns) {
    int contacts = 0;
    auto* l = ContactListener::create();
    l->onContactBegin = [&](PhysicsContact&) {
        ++contacts;
        return true;
    };
    stage()->getDispatcher()->addContactListener(l, scene);
    EXPECT_TRUE(stage()->raiseContactBegin());
    EXPECT_EQ(contacts, 1);
    stage()->replaceScene(Scene::create());
    // With the listener's scene replaced nobody is asked, and the answer is then true, so a
    // contact goes ahead unless a listener objects.
    EXPECT_TRUE(stage()->raiseContactBegin());
    EXPECT_EQ(contacts, 1);
}

}  // namespace

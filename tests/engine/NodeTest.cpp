/*
 * Exercises the node tree: child order, lookup, removal, ownership, running state, geometry,
 * opacity and drawing order. Small trees are built from one-letter nodes so that an order or a set
 * of survivors can be compared as a short string. Lifetime checks rest on the autorelease pool,
 * which holds new nodes until stepFrame; after that a node lives by its parent's reference, so
 * removal destroys it inside the call. Checks that need a running tree hang their nodes under the
 * fixture's scene.
 */
#include "EngineFixture.h"
#include "ember/ColorLayer.h"
#include "ember/Layer.h"
#include "ember/RefPtr.h"
#include "ember/Widget.h"

using namespace ember;

namespace {

using NodeTest = EngineFixture;

// Joins the names in the order getChildren gives them, so the result shows the sorted order and
// not just which children are there.
std::string namesOf(const Node* parent) {
    std::string out;
    for (const Node* child : parent->getChildren())
        out += child->getName();
    return out;
}

Node* named(const std::string& name, int tag = -1) {
    Node* n = Node::create();
    n->setName(name);
    n->setTag(tag);
    return n;
}

TEST_F(NodeTest, ChildrenSortByLocalDepthThenAdditionAndResortOnChange) {
    Node* root = Node::create();
    root->addChild(named("a"), 0);
    root->addChild(named("b"), -1);
    root->addChild(named("c"), 0);
    root->addChild(named("d"), 5);
    root->addChild(named("e"), 0);
    // By depth b is -1, then a, c and e share 0 in order of addition, then d is 5.
    EXPECT_EQ(namesOf(root), "baced");
    root->getChildByName("a")->setLocalZOrder(100);
    EXPECT_EQ(namesOf(root), "bceda");
    // Landing ahead of c and e shows that the place among equals comes from the first addition,
    // not from the latest depth change.
    root->getChildByName("a")->setLocalZOrder(0);  // back among equals by order of addition
    EXPECT_EQ(namesOf(root), "baced");
}

TEST_F(NodeTest, LookupsAreDirectChildFirstMatchExceptTheBreadthFirstSearch) {
    Node* root = Node::create();
    Node* front = named("front");
    // Same name and tag as the direct children, but one level down in the first subtree: a
    // depth-first search, or a direct lookup that descended, would return this one.
    Node* deepLeft = named("left", 7);
    front->addChild(deepLeft);
    root->addChild(front);
    Node* left = named("left", 7);
    root->addChild(left);
    root->addChild(named("left", 7));
    EXPECT_EQ(root->getChildByName("left"), left);
    EXPECT_EQ(root->getChildByTag(7), left);
    EXPECT_EQ(front->getChildByName("missing"), nullptr);
    EXPECT_EQ(root->getChildByTag(-5), nullptr);
    EXPECT_EQ(root->findDescendantByName("left"), left);  // breadth-first: the shallow one wins
    EXPECT_EQ(root->findDescendantByName("nothing"), nullptr);
    EXPECT_EQ(Node::create()->getTag(), -1);
}

TEST_F(NodeTest, RemoveChildByTagTakesOneAtATime) {
    Node* root = Node::create();
    for (int i = 0; i < 3; ++i)
        root->addChild(named("x", 9));
    root->addChild(named("y", 1));
    int loops = 0;
    // Ends after three rounds because one call takes one match; a call that took all the tagged
    // children at once would leave loops at 1.
    while (root->getChildByTag(9)) {
        root->removeChildByTag(9);
        ++loops;
    }
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(namesOf(root), "y");
    root->removeChildByTag(42);  // missing: nothing happens
}

// A node whose leaving the running scene takes another node (a sibling, or itself) with it, as
// an onExit override may.
class TakesAlong : public Node {
public:
    static TakesAlong* make(Node* other) {
        auto* n = new TakesAlong();
        // Without a partner the node targets itself. The pointer is not retained, so the partner
        // must still be alive when the node leaves; in the test below the pool's reference sees to
        // that until stepFrame.
        n->other_ = other ? other : n;
        n->setName("t");
        n->autorelease();
        return n;
    }
    void onExit() override {
        // The base exit runs first, so the nested removal happens while the outer removal of this
        // node is still under way.
        Node::onExit();
        other_->removeFromParent();
    }

private:
    Node* other_ = nullptr;
};

TEST_F(NodeTest, RemoveChildrenTakesEveryPickedChildInOnePassAndKeepsTheRestInOrder) {
    Node* parent = Node::create();
    scene->addChild(parent);
    bool gone[4] = {};
    for (int i = 0; i < 4; ++i) {
        Probe* child = Probe::make(&gone[i]);
        child->setName(std::string(1, static_cast<char>('a' + i)));
        // Tags alternate 0, 1, 0, 1, so a and c are picked by the tag 0 test below while b and d
        // stay.
        child->setTag(i % 2);
        parent->addChild(child);
    }
    RefPtr<Node> kept(parent->getChildren()[2]);  // tag 0, also held elsewhere
    // From here a has its parent as last owner and can be destroyed by the removal itself, while c
    // survives through kept.
    stage()->stepFrame();                         // the pool lets go

    parent->removeChildren([](const Node* child) { return child->getTag() == 0; });
    EXPECT_EQ(namesOf(parent), "bd");
    EXPECT_TRUE(gone[0]) << "released at once";
    EXPECT_FALSE(gone[2]);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_FALSE(kept->isRunning());
    parent->removeChildren([](const Node*) { return false; });
    EXPECT_EQ(namesOf(parent), "bd");

    // A leaving child's exit removes a sibling (picked or not) or itself: each leaves once, and
    // the choice is never asked of a child that has already left.
    struct Case {
        const char* what;
        int siblingTag;  // -1: no sibling, the child takes itself along
    };
    for (const Case& c : {Case{"a picked sibling", 1}, Case{"a sibling not picked", 2}, Case{"itself", -1}}) {
        SCOPED_TRACE(c.what);
        Node* box = Node::create();
        scene->addChild(box);
        Node* sibling = c.siblingTag < 0 ? nullptr : named("s", c.siblingTag);
        // Depth 0 and tag 1, the tag the predicate picks. It is added first so that it leaves
        // before its sibling has been looked at.
        box->addChild(TakesAlong::make(sibling), 0, 1);
        if (sibling) box->addChild(sibling);
        box->addChild(named("u", 3));
        std::string asked;
        box->removeChildren([&asked](const Node* child) {
            asked += child->getName();
            return child->getTag() == 1;
        });
        EXPECT_EQ(namesOf(box), "u");
        // Question and removal alternate: t is asked and leaves, taking s with it, so the next one
        // asked is u. Asking all children before removing the first would give "tsu" in the
        // sibling cases.
        EXPECT_EQ(asked, "tu");
        // Lets the pool drop its references while the log is still being watched, so a child
        // released twice shows up in the check after the loop.
        stage()->stepFrame();
    }
    EXPECT_FALSE(logs.contains("Assert failed")) << "a child released once too often";
}

TEST_F(NodeTest, AddingANodeThatHasAParentIsRefusedWithAnAssertion) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    b->addChild(child);
    // The refused call leaves both trees as they were: the child stays below a and b stays empty.
    EXPECT_EQ(child->getParent(), a);
    EXPECT_TRUE(b->getChildren().empty());
    EXPECT_TRUE(logs.contains("Assert failed: addChild: the child already has a parent"));
    a->addChild(a);
    EXPECT_TRUE(logs.contains("below itself"));
}

TEST_F(NodeTest, RemovalReleasesAtOnceSoTheDestructorRunsInsideTheCall) {
    bool gone = false;
    Node* p = Probe::make(&gone);
    scene->addChild(p);
    stage()->stepFrame();  // the pool lets go of its reference
    // Proves that the scene still holds the node; otherwise the check after the removal could pass
    // for the wrong reason. From the removal on, p dangles and must not be read.
    ASSERT_FALSE(gone);
    p->removeFromParent();
    EXPECT_TRUE(gone);
}

TEST_F(NodeTest, DestroyingAParentReleasesItsChildren) {
    bool childGone = false;
    Node* parent = Node::create();
    parent->addChild(Probe::make(&childGone));
    scene->addChild(parent);
    // Once the pool has let go, the scene owns the parent and the parent owns the child, so one
    // removal brings down both.
    stage()->stepFrame();
    scene->removeChild(parent);
    EXPECT_TRUE(childGone);
}

TEST_F(NodeTest, RunningStateFollowsTheRunningScene) {
    Node* loose = Node::create();
    Node* child = Node::create();
    loose->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(loose);
    EXPECT_TRUE(child->isRunning());
    // Keeps the detached subtree alive on its own reference, so child can be read after the
    // removal.
    RefPtr<Node> hold(loose);
    loose->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
}

struct BoxCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Rect expected;
};

// Taking NodeTest as a base gives each case the engine fixture; the second base supplies the
// BoxCase to GetParam.
class BoundingBox : public NodeTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBox, IsTheParentSpaceBoxOfTheTransformedContent) {
    const BoxCase& c = GetParam();
    Node* n = Node::create();
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    // Exact: an edge that moved by a rounding error would drop touches on it.
    EXPECT_EQ(n->getBoundingBox(), c.expected) << c.name;
}

// Positive rotation is clockwise with y pointing up. For the quarter turn the corner (100, 0) goes
// to (0, -100) and (0, 50) to (50, 0), which spans the box {0, -100, 50, 100}. 450 degrees must
// match 90, and -90 must match 270. In the last case the centre stays at (320, 568) while the
// sides swap to 50 by 100, so the corner is (320 - 25, 568 - 50) = (295, 518).
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBox,
    ::testing::Values(
        BoxCase{"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {10, 20, 100, 50}},
        BoxCase{"centred", {320, 568}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {270, 543, 100, 50}},
        BoxCase{"scaled", {0, 0}, {0.5f, 0.5f}, {100, 50}, 2, 2, 0, {-100, -50, 200, 100}},
        BoxCase{"mirrored", {0, 0}, {0, 0}, {100, 50}, -1, 1, 0, {-100, 0, 100, 50}},
        BoxCase{"quarter turn", {0, 0}, {0, 0}, {100, 50}, 1, 1, 90, {0, -100, 50, 100}},
        BoxCase{"half turn", {0, 0}, {0, 0}, {100, 50}, 1, 1, 180, {-100, -50, 100, 50}},
        BoxCase{"three quarters", {0, 0}, {0, 0}, {100, 50}, 1, 1, 270, {-50, 0, 50, 100}},
        BoxCase{"back a quarter", {0, 0}, {0, 0}, {100, 50}, 1, 1, -90, {-50, 0, 50, 100}},
        BoxCase{"turn and a quarter", {0, 0}, {0, 0}, {100, 50}, 1, 1, 450, {0, -100, 50, 100}},
        BoxCase{
            "turned about its centre", {320, 568}, {0.5f, 0.5f}, {100, 50}, 1, 1, 270, {295, 518, 50, 100}}));

TEST_F(NodeTest, LayersAndScenesIgnoreTheirAnchor) {
    Layer* blocker = Layer::create();
    blocker->setContentSize(Size(2000, 2000));
    blocker->setAnchorPoint(Vec2(0.5f, 0.5f));
    blocker->setPositionX(-500);
    // If the anchor counted, half the size would be taken off and the box would start at (-1500,
    // -1000).
    EXPECT_EQ(blocker->getBoundingBox(), Rect(-500, 0, 2000, 2000));
    EXPECT_EQ(blocker->getAnchorPoint(), Vec2(0.5f, 0.5f));  // read back as set
    EXPECT_EQ(Layer::create()->getContentSize(), Size(640, 1136));
}

TEST_F(NodeTest, ScaleAndRotationAreStoredExactlyAsSet) {
    Node* n = Node::create();
    float gauge = 0.1f;
    // Repeated addition builds a value near 0.6 with whatever rounding it gathers. The checks
    // below use exact equality, so a setter that rounds the value or converts it to another form
    // and back would fail.
    for (int i = 0; i < 5; ++i)
        gauge += 0.1f;
    n->setScaleX(gauge);
    n->setScaleY(-0.3f);
    n->setRotation(390.5f);
    EXPECT_EQ(n->getScaleX(), gauge);
    // With unequal scales getScale answers with the x scale, here about 0.6 and not -0.3.
    EXPECT_EQ(n->getScale(), gauge);
    EXPECT_EQ(n->getScaleY(), -0.3f);
    // Not wrapped to 30.5: an angle beyond a full turn reads back as it was set.
    EXPECT_EQ(n->getRotation(), 390.5f);
    n->setScale(2);
    EXPECT_EQ(n->getScaleY(), 2.0f);
}

TEST_F(NodeTest, WorldConversionHandlesScaledMirroredAndRotatedAncestors) {
    Node* outer = Node::create();
    outer->setPosition(100, 200);
    outer->setScaleX(-1);
    Node* inner = Node::create();
    inner->setPosition(10, 0);
    inner->setRotation(90);
    inner->setScale(2);
    outer->addChild(inner);
    // inner's (5, 0): scaled (10, 0), turned clockwise (0, -10), moved (10, -10), mirrored (-10, -10).
    Vec2 world = inner->convertToWorldSpace(Vec2(5, 0));
    // The mirrored (-10, -10) plus outer's position (100, 200) gives (90, 190). A tolerance is
    // used since rotation and the way back may round.
    EXPECT_NEAR(world.x, 90, 1e-4);
    EXPECT_NEAR(world.y, 190, 1e-4);
    Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // 2 from inner times -1 from outer. Inner's quarter turn does not enter the product.
    EXPECT_FLOAT_EQ(inner->getNodeToWorldScaleX(), -2.0f);  // product of the x scales
}

TEST_F(NodeTest, OpacityCascadesForPlainNodesAndWidgetsButNotForLayers) {
    Node* root = Node::create();
    root->setOpacity(128);
    Widget* widget = Widget::create();
    root->addChild(widget);
    Node* leaf = Node::create();
    widget->addChild(leaf);
    EXPECT_EQ(leaf->getOpacity(), 255);
    // Own and displayed opacity are separate: widget and leaf keep their own 255, and root's 128
    // reaches both through the chain, 255 * 128 / 255 = 128.
    EXPECT_EQ(widget->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);

    ColorLayer* popup = ColorLayer::create(Color4B(0, 0, 0, 0));
    Node* frame = Node::create();
    popup->addChild(frame);
    EXPECT_EQ(popup->getOpacity(), 0);
    // The popup's own opacity is 0, yet its child shows in full, so a transparent colour layer can
    // carry visible content.
    EXPECT_EQ(frame->getDisplayedOpacity(), 255);
    root->setCascadeOpacityEnabled(false);
    EXPECT_EQ(widget->getDisplayedOpacity(), 255);
}

TEST_F(NodeTest, ColorLayerOpacityIsItsAlphaAndSizeDefaultsToTheDesignSize) {
    ColorLayer* layer = ColorLayer::create(Color4B(100, 0, 0, 0));
    EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
    // An alpha of 0 makes the layer transparent but does not count as hidden.
    EXPECT_TRUE(layer->isVisible());
    layer->setOpacity(51);
    // The colour channels keep their values; setting the opacity replaces the alpha alone.
    EXPECT_EQ(layer->getColor4B(), Color4B(100, 0, 0, 51));
    EXPECT_EQ(ColorLayer::create(Color4B::RED, 2000, 2000)->getContentSize(), Size(2000, 2000));
}

TEST_F(NodeTest, DrawOrderPutsNegativeDepthBeforeTheParent) {
    Node* root = Node::create();
    root->setName("r");
    root->addChild(named("p"), 1);
    root->addChild(named("n"), -1);
    // The depth -3 counts among p's own children only. It puts q before p, but not before r or n.
    root->getChildByName("p")->addChild(named("q"), -3);
    std::string order;
    root->visitInDrawOrder([&](Node* n) { order += n->getName(); });
    EXPECT_EQ(order, "nrqp");
    std::string asked;
    // Depth -1 makes n match as well, but in the reverse order p, q, r, n it comes last, so the
    // search must stop at q without reaching it.
    const Node* found = root->findFrontMost([&](const Node* n) {
        asked += n->getName();
        return n->getName() == "q" || n->getName() == "n";
    });
    EXPECT_EQ(asked, "pq") << "reverse draw order, stopping at the first match";
    EXPECT_EQ(found, root->getChildByName("p")->getChildByName("q"));
    EXPECT_EQ(root->findFrontMost([](const Node*) { return false; }), nullptr);
}

}  // namespace

/*
 * The scene tree: ownership, order, geometry, running state and the ties to actions, updates and
 * physics. A parent holds one reference to each child and keeps the list sorted by z and then by
 * arrival. Adding to a running parent enters the child's subtree; removing exits it and, if asked,
 * cleans it up. These steps call overridable code that may change the tree, so loops run over
 * retained copies and check the parent again. Geometry is worked out from the node and its
 * ancestors at each request.
 */
#include "ember/Node.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <numbers>

#include "ember/Action.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/PhysicsBody.h"
#include "ember/PhysicsWorld.h"
#include "ember/RefPtr.h"
#include "ember/Scene.h"
#include "ember/Stage.h"

namespace ember {

namespace {

// x' = a x + c y + tx, y' = b x + d y + ty, in double so that chains of conversions stay exact
// for the usual axis-aligned cases.
struct Affine {
    // The defaults form the identity.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const {
        return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty)};
    }
    // this after inner
    Affine after(const Affine& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
};

uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// Arrival numbers are unique, so no two children tie and an unstable sort still gives one fixed
// order.
bool childBefore(const Node* l, const Node* r, uint64_t lArrival, uint64_t rArrival) {
    if (l->getLocalZOrder() != r->getLocalZOrder()) return l->getLocalZOrder() < r->getLocalZOrder();
    return lArrival < rArrival;
}

// A snapshot for loops whose body may add or remove children: the vector cannot shift under them
// and no node in it can die.
std::vector<RefPtr<Node>> retainedCopy(const std::vector<Node*>& nodes) {
    return {nodes.begin(), nodes.end()};
}

}  // namespace

// Cosine and sine of a clockwise turn, exact for whole quarter turns so that the edges of a
// turned box stay where they are (edges count as inside).
static void turn(float degrees, double& cosR, double& sinR) {
    const double quarters = static_cast<double>(degrees) / 90.0;
    if (std::isfinite(quarters) && quarters == std::floor(quarters)) {
        static constexpr double COS[] = {1, 0, -1, 0};
        static constexpr double SIN[] = {0, 1, 0, -1};
        // fmod runs before the cast so that huge angles fit an int. It keeps the sign: -90 degrees
        // gives -1, moved up to 3, so cosine 0 and sine -1.
        int quarter = static_cast<int>(std::fmod(quarters, 4.0));
        if (quarter < 0) quarter += 4;
        cosR = COS[quarter];
        sinR = SIN[quarter];
        return;
    }
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    cosR = std::cos(radians);
    sinR = std::sin(radians);
}

static Affine nodeToParent(const Node& n) {
    double cosR = 1, sinR = 0;
    turn(n.getRotation(), cosR, sinR);
    Affine m;
    // Scale applies before the turn. At 90 degrees and scale 1, (1, 0) maps to (0, -1), which is
    // clockwise with y pointing up.
    m.a = cosR * n.getScaleX();
    m.b = -sinR * n.getScaleX();
    m.c = sinR * n.getScaleY();
    m.d = cosR * n.getScaleY();
    // When the anchor is ignored, the position places the node's (0, 0) corner instead.
    double ax = 0, ay = 0;
    if (!n.isIgnoreAnchorPointForPosition()) {
        ax = static_cast<double>(n.getAnchorPoint().x) * n.getContentSize().width;
        ay = static_cast<double>(n.getAnchorPoint().y) * n.getContentSize().height;
    }
    // Chosen so that the anchor point lands on the position. With size 100 by 50, anchor (0.5,
    // 0.5), scale 2 and position (10, 10), tx is 10 - 100 = -90, and the anchor's x of 50 maps to
    // 100 - 90 = 10.
    m.tx = n.getPosition().x - (m.a * ax + m.c * ay);
    m.ty = n.getPosition().y - (m.b * ax + m.d * ay);
    return m;
}

static Affine nodeToWorld(const Node& n) {
    Affine m = nodeToParent(n);
    // Each ancestor's transform is applied after those below it, up to the root.
    for (const Node* p = n.getParent(); p; p = p->getParent())
        m = nodeToParent(*p).after(m);
    return m;
}

Node::Node() = default;

Node::~Node() {
    // A child that is also retained elsewhere outlives this node, so its parent pointer is cleared
    // before the release. The children get no onExit() or cleanup() from here.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    Stage* stage = Stage::getInstance();
    // The managers are told before the memory goes, so that they do not keep a pointer to a dead
    // node.
    if (actionCount_ > 0) stage->getActionManager()->removeAllActionsFromTarget(this);
    if (updateScheduled_) stage->getScheduler()->unscheduleUpdate(this);
    stage->getScheduler()->unscheduleAllForTarget(this);
    if (listenerCount_ > 0) stage->getDispatcher()->removeListenersForNode(this);
    setPhysicsBody(nullptr);
}

Node* Node::create() {
    return createWith<Node>();
}

bool Node::init() {
    return true;
}

// --- tree -------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!EMBER_ASSERT(child != nullptr, "addChild: the child is null")) return;
    if (!EMBER_ASSERT(child->parent_ == nullptr, "addChild: the child already has a parent")) return;
    // Walks up from this node, which also catches a node added to itself; a cycle would make the
    // upward loops endless.
    for (const Node* n = this; n; n = n->parent_) {
        if (!EMBER_ASSERT(n != child, "addChild: a node cannot be added below itself")) return;
    }
    child->retain();
    child->parent_ = this;
    // Parent and list are set before onEnter(), which needs the way up to the scene to find its
    // physics world.
    insertChild(child, localZOrder);
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    // A fresh number puts the child behind its equals in z: added with z 0 to children at 0, 0 and
    // 1, it lands at index 2.
    child->orderOfArrival_ = nextOrderOfArrival();
    auto pos = std::upper_bound(children_.begin(), children_.end(), child, [](const Node* l, const Node* r) {
        return childBefore(l, r, l->orderOfArrival_, r->orderOfArrival_);
    });
    children_.insert(pos, child);
}

void Node::sortChildren() {
    std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        return childBefore(l, r, l->orderOfArrival_, r->orderOfArrival_);
    });
}

void Node::setLocalZOrder(int z) {
    // The arrival number stays, so a child that returns to an earlier z also returns to its old
    // place among its equals.
    localZOrder_ = z;
    if (parent_) parent_->sortChildren();
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    // Another node's child is ignored, so callers may pass one that has already moved on.
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keeps the child alive through its exit and past the release below, which may drop the last
    // other reference.
    RefPtr<Node> hold(child);
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit overrides may already have moved the child elsewhere.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeChildren(const std::function<bool(const Node*)>& picks) {
    // Held to the end: an exit may remove siblings, and no child that leaves dies before the last
    // has left.
    const std::vector<RefPtr<Node>> held = retainedCopy(children_);
    bool removed = false;
    for (const RefPtr<Node>& child : held) {
        // An earlier child's exit, or this one's own, may have moved it already.
        if (child->parent_ != this || !picks(child.get())) continue;
        if (child->running_) child->onExit();
        child->cleanup();
        if (child->parent_ != this) continue;
        // The child is marked as gone but stays in the list until the single sweep at the end,
        // which saves a search and a shift for each one. The held references keep these entries
        // readable for that sweep.
        child->parent_ = nullptr;
        child->release();
        removed = true;
    }
    // The children that left are the only ones in the list that are not this node's.
    if (removed) std::erase_if(children_, [this](const Node* child) { return child->parent_ != this; });
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // removeChild() passes over a child that an earlier exit has already taken away.
    for (auto& child : retainedCopy(children_))
        removeChild(child.get(), cleanup);
}

Node* Node::getChildByName(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

// Searches breadth first, so a match nearer to this node wins over a deeper one. The node itself
// is not tested.
Node* Node::findDescendantByName(std::string_view name) const {
    std::deque<const Node*> queue{this};
    while (!queue.empty()) {
        const Node* n = queue.front();
        queue.pop_front();
        for (Node* child : n->children_) {
            if (child->name_ == name) return child;
            queue.push_back(child);
        }
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_)
        root = root->parent_;
    // Null when the topmost node is not a Scene, as in a tree that has not been attached yet.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::visitInDrawOrder(const std::function<void(Node*)>& fn) {
    // One index serves both loops and relies on the sorted list: with z of -1, 0 and 2 the order
    // is -1, this node, 0, 2. The function must leave the child lists alone while this runs.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visitInDrawOrder(fn);
    fn(this);
    for (; i < children_.size(); ++i)
        children_[i]->visitInDrawOrder(fn);
}

// --- geometry ---------------------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    position_ = position;
}

Rect Node::getBoundingBox() const {
    Affine m = nodeToParent(*this);
    const float w = contentSize_.width;
    const float h = contentSize_.height;
    // All four corners are needed because a turn can make any of them the outermost. A 100 by 50
    // node turned 90 degrees about its corner at the origin spans x from 0 to 50 and y from -100
    // to 0, in the parent's space.
    const Vec2 corners[] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({0, h}), m.apply({w, h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorld(*this).apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    Affine m = nodeToWorld(*this);
    // Solves the forward transform backwards; a zero determinant means the node is flattened and
    // cannot be inverted.
    double det = m.a * m.d - m.b * m.c;
    if (det == 0) {
        // A node scaled to nothing has no inside.
        float inf = std::numeric_limits<float>::infinity();
        return {inf, inf};
    }
    double x = worldPoint.x - m.tx;
    double y = worldPoint.y - m.ty;
    return {static_cast<float>((m.d * x - m.c * y) / det), static_cast<float>((m.a * y - m.b * x) / det)};
}

// Multiplies the x scales only; rotation on the way up is not taken into account.
float Node::getNodeToWorldScaleX() const {
    float scale = scaleX_;
    for (const Node* p = parent_; p; p = p->parent_)
        scale *= p->scaleX_;
    return scale;
}

// --- look -------------------------------------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    // Goes up until a parent does not cascade. Opacity 128 below a displayed 128 gives 128 * 128 /
    // 255, cut to 64.
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

// --- running state ----------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so that a child added meanwhile is entered by addChild().
    running_ = true;
    Stage* stage = Stage::getInstance();
    stage->getActionManager()->resumeTarget(this);
    stage->getScheduler()->resumeTarget(this);
    if (physicsBody_) {
        if (Scene* scene = getScene(); scene && scene->getPhysicsWorld())
            scene->getPhysicsWorld()->addBody(physicsBody_);
    }
    for (auto& child : retainedCopy(children_)) {
        // The running check keeps such a child, or one entered by an override, from entering
        // twice.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    // Uses the world the body is in and not the scene's, so it does not depend on finding the
    // scene again.
    if (physicsBody_ && physicsBody_->world_) physicsBody_->world_->removeBody(physicsBody_);
    for (auto& child : retainedCopy(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Drops actions, updates and timers for the whole subtree, whether or not its nodes are running.
void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    Stage::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    for (auto& child : retainedCopy(children_))
        child->cleanup();
}

// --- actions ----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!EMBER_ASSERT(action != nullptr, "runAction: the action is null")) return nullptr;
    Stage::getInstance()->getActionManager()->addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    // The count spares the manager a call for a node without actions.
    if (actionCount_ > 0) Stage::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // An action that runs on another node is left alone.
    if (action && action->getTarget() == this) Stage::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (actionCount_ > 0) Stage::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    if (actionCount_ == 0) return nullptr;
    return Stage::getInstance()->getActionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

// --- per-frame update -------------------------------------------------------------------------

void Node::scheduleUpdate() {
    Stage::getInstance()->getScheduler()->scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (updateScheduled_) Stage::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

// --- physics ----------------------------------------------------------------------------------

void Node::setPhysicsBody(PhysicsBody* body) {
    // Setting the same body again must not take it out of the world and put it back.
    if (body == physicsBody_) return;
    // A body belongs to one node at a time, so its former node lets go first.
    if (body && body->node_) body->node_->setPhysicsBody(nullptr);
    if (PhysicsBody* old = physicsBody_) {
        // Cleared first, so the node no longer points to the old body while that leaves its world.
        // The release comes last because it may destroy the body.
        physicsBody_ = nullptr;
        if (old->world_) old->world_->removeBody(old);
        old->node_ = nullptr;
        old->release();
    }
    if (!body) return;
    body->retain();
    body->node_ = this;
    physicsBody_ = body;
    // A node that is not running only stores the body; onEnter() puts it into the world later.
    if (!running_) return;
    if (Scene* scene = getScene(); scene && scene->getPhysicsWorld()) scene->getPhysicsWorld()->addBody(body);
}

}  // namespace ember

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ember/Ref.h"
#include "ember/Types.h"

namespace ember {

class Action;
class PhysicsBody;
class Scene;

/// A node of the scene tree. A parent retains its children; children are kept sorted by
/// local depth, then by order of addition. A node runs (actions, updates, listeners) only
/// while it is in the tree of a running scene.
class Node : public Ref {
public:
    Node();
    ~Node() override;

    /// Makes a plain node of size (0, 0).
    static Node* create();
    /// Initialises the node; always succeeds for a plain node.
    virtual bool init();

    // --- tree -------------------------------------------------------------------------------
    /// Adds a child (refused with an assertion log when it already has a parent).
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    /// Removes this node from its parent, dropping the subtree's actions and updates.
    void removeFromParent();
    /// Removes this node; cleanup false ("keep" mode) keeps actions and updates, paused.
    void removeFromParentAndCleanup(bool cleanup);
    /// Removes a direct child; releases it at once.
    virtual void removeChild(Node* child, bool cleanup = true);
    /// Removes the first direct child with the tag (none: nothing happens).
    void removeChildByTag(int tag, bool cleanup = true);
    /// Removes the first direct child with the name.
    void removeChildByName(std::string_view name, bool cleanup = true);
    /// Removes, with cleanup, every direct child that picks() chooses, in one pass over the
    /// children: all of them leave the running scene before any is released.
    void removeChildren(const std::function<bool(const Node*)>& picks);
    /// Removes every child with cleanup.
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    Node* getParent() const { return parent_; }
    /// Children in child order (local depth, then addition).
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    /// First direct child with the name, or nullptr.
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    /// First direct child with the tag, or nullptr.
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// Breadth-first search of the whole subtree (this node excluded), first match.
    Node* findDescendantByName(std::string_view name) const;
    /// The scene at the root of this node's tree, or nullptr.
    Scene* getScene() const;
    /// Calls fn for this node and its subtree in draw order: children with negative local
    /// depth, then the node, then the other children.
    void visitInDrawOrder(const std::function<void(Node*)>& fn);
    /// The front-most node of this subtree for which match holds: the first in reverse draw order,
    /// found in one walk that stops there; nullptr when none does.
    template <class Match>
    Node* findFrontMost(const Match& match);

    // --- identity ---------------------------------------------------------------------------
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    /// The tag; -1 means untagged.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- geometry ---------------------------------------------------------------------------
    Vec2 getPosition() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    /// Anchor as a fraction of the content size, read back exactly as set.
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& size) { contentSize_ = size; }
    /// When set (layers, scenes) the position is the lower-left corner and the anchor is unused.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    /// Uniform scale: sets both axes; reading returns the x scale.
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY) {
        setScaleX(scaleX);
        setScaleY(scaleY);
    }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScaleX(float s) { scaleX_ = s; }
    virtual void setScaleY(float s) { scaleY_ = s; }
    /// Rotation in degrees, clockwise on screen, stored exactly as set.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    /// The axis-aligned box of (0, 0, w, h) in the parent's space.
    Rect getBoundingBox() const;
    /// Converts a point of this node's space into world space.
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    /// Converts a world point into this node's space.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    /// Product of the x scales of this node and all its ancestors (negative when mirrored).
    float getNodeToWorldScaleX() const;

    // --- look -------------------------------------------------------------------------------
    /// Own opacity 0..255, read back exactly.
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    /// Own opacity times the parent's displayed opacity when the parent cascades.
    uint8_t getDisplayedOpacity() const;
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    Color3B getColor() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // --- depth ------------------------------------------------------------------------------
    int getLocalZOrder() const { return localZOrder_; }
    /// Changes the local depth and re-sorts the parent's children.
    void setLocalZOrder(int z);
    /// Global depth for touch order (higher is asked first); default 0.
    float getGlobalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float z) { globalZOrder_ = z; }

    // --- running state ----------------------------------------------------------------------
    bool isRunning() const { return running_; }
    /// Called when the node enters a running scene; overrides must call the base.
    virtual void onEnter();
    /// Called when the node leaves a running scene; overrides must call the base.
    virtual void onExit();
    /// Drops the actions, updates and timers of this node and its subtree.
    virtual void cleanup();

    // --- actions ----------------------------------------------------------------------------
    /// Starts an action; it first steps in the next frame while the node is running.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    /// Number of actions started on this node and not yet finished or stopped.
    size_t getNumberOfRunningActions() const { return actionCount_; }

    // --- per-frame update -------------------------------------------------------------------
    /// Schedules update(dt) every frame from the next one; scheduling again keeps its place.
    void scheduleUpdate();
    /// Takes effect at once, also from inside update().
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateScheduled_; }
    /// The per-frame hook; empty by default.
    virtual void update(float dt);

    // --- physics ----------------------------------------------------------------------------
    PhysicsBody* getPhysicsBody() const { return physicsBody_; }
    /// Attaches a body (nullptr detaches); the old body is detached.
    void setPhysicsBody(PhysicsBody* body);

private:
    friend class ActionManager;
    friend class Scheduler;
    friend class Dispatcher;

    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void sortChildren();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::string name_;
    int tag_ = -1;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = true;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool updateScheduled_ = false;
    Color3B color_ = Color3B::WHITE;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    float globalZOrder_ = 0;
    size_t actionCount_ = 0;
    size_t listenerCount_ = 0;
    uint32_t drawIndex_ = 0;
    PhysicsBody* physicsBody_ = nullptr;
};

template <class Match>
Node* Node::findFrontMost(const Match& match) {
    // Draw order backwards: the children drawn over the node (last first), the node, then those
    // drawn under it. A template, so that a search of every frame calls no function object.
    size_t under = 0;
    while (under < children_.size() && children_[under]->localZOrder_ < 0)
        ++under;
    for (size_t i = children_.size(); i > under; --i) {
        if (Node* found = children_[i - 1]->findFrontMost(match)) return found;
    }
    if (match(static_cast<const Node*>(this))) return this;
    for (size_t i = under; i > 0; --i) {
        if (Node* found = children_[i - 1]->findFrontMost(match)) return found;
    }
    return nullptr;
}

}  // namespace ember

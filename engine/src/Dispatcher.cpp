/*
 * Routes a single touch, and physics contacts, to listeners tied to nodes. touchBegan() offers the
 * touch to active listeners of the running scene from the topmost down and remembers those that
 * claim it; moves, the end and a cancel then go to these claimers only. Registered listeners are
 * retained, and a non-null node_ marks them as registered. Callbacks may remove listeners or drop
 * the touch, so the loops work on copies and compare touchSerial_ after a call.
 */
#include "ember/Dispatcher.h"

#include <algorithm>

#include "ember/ContactListener.h"
#include "ember/Log.h"
#include "ember/Node.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Touch.h"
#include "ember/TouchListener.h"

namespace ember {

Dispatcher::Dispatcher() : touch_(new Touch()) {
    // touch_ has taken its own reference, so the one from new is given back.
    touch_->release();
}

Dispatcher::~Dispatcher() = default;

bool Dispatcher::isActive(const TouchListener* listener) {
    // The null test comes first because removal clears node_, and a removed listener may still sit
    // in a copied list.
    return listener->node_ && listener->enabled_ && listener->node_->isRunning();
}

void Dispatcher::addListener(TouchListener* listener, Node* node) {
    if (!EMBER_ASSERT(listener && node, "addListener: null listener or node")) return;
    if (!EMBER_ASSERT(listener->node_ == nullptr, "addListener: the listener is already registered")) return;
    if (!EMBER_ASSERT(listener->checkAvailable(), "addListener: the listener has no began callback")) return;
    listener->retain();
    listener->node_ = node;
    ++node->listenerCount_;
    listeners_.push_back(listener);
}

void Dispatcher::addContactListener(ContactListener* listener, Node* scene) {
    if (!EMBER_ASSERT(listener && scene, "addContactListener: null listener or scene")) return;
    if (!EMBER_ASSERT(listener->node_ == nullptr, "addContactListener: the listener is already registered"))
        return;
    listener->retain();
    listener->node_ = scene;
    ++scene->listenerCount_;
    contactListeners_.push_back(listener);
}

void Dispatcher::removeListener(TouchListener* listener) {
    if (!listener || !listener->node_) return;
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    // The node's count is lowered while node_ is still set, and release() comes last because it
    // may destroy the listener.
    --listener->node_->listenerCount_;
    listener->node_ = nullptr;
    listener->release();
}

void Dispatcher::removeContactListener(ContactListener* listener) {
    if (!listener || !listener->node_) return;
    auto it = std::find(contactListeners_.begin(), contactListeners_.end(), listener);
    if (it == contactListeners_.end()) return;
    contactListeners_.erase(it);
    --listener->node_->listenerCount_;
    listener->node_ = nullptr;
    listener->release();
}

void Dispatcher::removeListenersForNode(Node* node) {
    if (!node || node->listenerCount_ == 0) return;
    // Matches are gathered first, since removeListener() erases from the list being walked.
    std::vector<TouchListener*> touches;
    for (TouchListener* l : listeners_) {
        if (l->node_ == node) touches.push_back(l);
    }
    for (TouchListener* l : touches)
        removeListener(l);
    std::vector<ContactListener*> contacts;
    for (ContactListener* l : contactListeners_) {
        if (l->node_ == node) contacts.push_back(l);
    }
    for (ContactListener* l : contacts)
        removeContactListener(l);
}

// Numbers the tree in drawing order: children below zero, the node itself, then the rest. With
// children at z -1, 0 and 2, a counter from 0 gives the first child 0, the node 1 and the others 2
// and 3. It relies on children_ being sorted by local z, as the first loop stops at the first
// child that is not negative.
void Dispatcher::numberInDrawOrder(Node* node, uint32_t& counter) {
    const std::vector<Node*>& children = node->children_;
    size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i)
        numberInDrawOrder(children[i], counter);
    node->drawIndex_ = counter++;
    for (; i < children.size(); ++i)
        numberInDrawOrder(children[i], counter);
}

std::vector<RefPtr<TouchListener>> Dispatcher::orderedListeners() {
    std::vector<RefPtr<TouchListener>> ordered;
    Scene* scene = Stage::getInstance()->getRunningScene();
    if (!scene || listeners_.empty()) return ordered;
    uint32_t counter = 0;
    // Indexes are renewed for each new touch, so changes to the tree since the last one count.
    numberInDrawOrder(scene, counter);
    std::vector<TouchListener*> active;
    active.reserve(listeners_.size());
    for (TouchListener* l : listeners_) {
        if (isActive(l) && l->node_->getScene() == scene) active.push_back(l);
    }
    // Front to back: a higher global z wins, then the node drawn later. Listeners on the same node
    // keep their registration order.
    std::stable_sort(active.begin(), active.end(), [](const TouchListener* l, const TouchListener* r) {
        const Node* a = l->node_;
        const Node* b = r->node_;
        if (a->getGlobalZOrder() != b->getGlobalZOrder()) return a->getGlobalZOrder() > b->getGlobalZOrder();
        return a->drawIndex_ > b->drawIndex_;
    });
    // Strong references keep the listeners alive if a callback removes them during the touch.
    ordered.assign(active.begin(), active.end());
    return ordered;
}

void Dispatcher::touchBegan(Vec2 location) {
    if (touchActive_) return;  // single touch: a second finger is ignored
    touchActive_ = true;
    ++touchSerial_;
    const uint64_t serial = touchSerial_;
    claims_.clear();
    touch_->begin(location);
    for (const RefPtr<TouchListener>& listener : orderedListeners()) {
        // Checked again here because an earlier callback in this loop may have disabled or removed
        // the listener.
        if (!isActive(listener.get()) || !listener->onTouchBegan) continue;
        RefPtr<Node> holdNode(listener->node_);
        auto began = listener->onTouchBegan;  // the call may replace the callback
        bool claimed = began(touch_.get());
        // claims_ may be empty by now or belong to a newer touch, so nothing may be added to it.
        if (serial != touchSerial_) return;  // the touch was dropped meanwhile
        if (!claimed) continue;
        claims_.push_back(listener);
        // A claimer that doesn't swallow lets listeners further back claim the touch too; a
        // swallowing one ends the search.
        if (listener->isSwallowTouches()) return;
    }
}

void Dispatcher::deliver(Phase phase) {
    const uint64_t serial = touchSerial_;
    // A copy, because a callback that drops the touch clears claims_ during the loop.
    std::vector<RefPtr<TouchListener>> claimers = claims_;
    for (const RefPtr<TouchListener>& listener : claimers) {
        if (!isActive(listener.get())) continue;
        auto& slot = phase == Phase::MOVED   ? listener->onTouchMoved
                     : phase == Phase::ENDED ? listener->onTouchEnded
                                             : listener->onTouchCancelled;
        if (!slot) continue;
        RefPtr<Node> holdNode(listener->node_);
        // The function is copied so that it survives a callback that replaces its own slot.
        auto fn = slot;
        fn(touch_.get());
        if (serial != touchSerial_) return;
    }
}

void Dispatcher::touchMoved(Vec2 location) {
    if (!touchActive_) return;
    touch_->moveTo(location);
    deliver(Phase::MOVED);
}

void Dispatcher::touchEnded(Vec2 location) {
    if (!touchActive_) return;
    touch_->moveTo(location);
    deliver(Phase::ENDED);
    finishTouch();
}

void Dispatcher::touchCancelled() {
    if (!touchActive_) return;
    // A cancel brings no location, so listeners see the last position.
    deliver(Phase::CANCELLED);
    finishTouch();
}

void Dispatcher::finishTouch() {
    touchActive_ = false;
    claims_.clear();
}

std::vector<Node*> Dispatcher::getClaimingNodes() const {
    std::vector<Node*> nodes;
    for (const RefPtr<TouchListener>& listener : claims_) {
        // A claimer removed during the touch has no node and is left out.
        if (listener->node_) nodes.push_back(listener->node_);
    }
    return nodes;
}

void Dispatcher::dropTouch() {
    // The new serial makes any delivery loop still running stop after its current callback.
    // Claimers get no cancel event.
    ++touchSerial_;
    finishTouch();
}

bool Dispatcher::dispatchContactBegin(PhysicsContact& contact) {
    std::vector<RefPtr<ContactListener>> listeners(contactListeners_.begin(), contactListeners_.end());
    bool result = true;
    for (const RefPtr<ContactListener>& listener : listeners) {
        Node* node = listener->node_;
        if (!node || !node->isRunning() || !listener->onContactBegin) continue;
        RefPtr<Node> hold(node);
        auto fn = listener->onContactBegin;
        // fn() stands before && so that each eligible listener is called even after one has
        // returned false; a single false makes the result false.
        result = fn(contact) && result;
    }
    return result;
}

void Dispatcher::clear() {
    // The touch goes first, so no claim outlives the listeners removed below.
    dropTouch();
    while (!listeners_.empty())
        removeListener(listeners_.back());
    while (!contactListeners_.empty())
        removeContactListener(contactListeners_.back());
}

}  // namespace ember

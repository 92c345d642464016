/*
 * Checks reference counting and the holders built on it: the autorelease pool, weak handles,
 * RefPtr, RefVector and RefMap. New objects start with one reference that the pool gives up at
 * stepFrame, so many tests step a frame to leave the holder under test as sole owner. Destruction
 * is then observed through a flag or a static counter, because the object itself can no longer be
 * read.
 */
#include "EngineFixture.h"
#include "ember/AutoreleasePool.h"
#include "ember/Create.h"
#include "ember/RefMap.h"
#include "ember/RefPtr.h"
#include "ember/RefVector.h"
#include "ember/WeakRef.h"

using namespace ember;

namespace {

using RefTest = EngineFixture;

class Failing : public Node {
public:
    ~Failing() override { ++destroyed; }
    bool init() override { return false; }
    static inline int destroyed = 0;
};

TEST_F(RefTest, TheLastReleaseDestroysAtOnce) {
    bool gone = false;
    Node* n = Probe::make(&gone);
    // Now two references, the pool's and this one. The frame drops the first, and release drops
    // the last.
    n->retain();
    stage()->stepFrame();
    EXPECT_EQ(n->getReferenceCount(), 1u);
    n->release();
    EXPECT_TRUE(gone);
}

TEST_F(RefTest, AFailedInitDestroysTheObjectAndYieldsNone) {
    Failing::destroyed = 0;
    EXPECT_EQ(createWith<Failing>(), nullptr);
    // No frame is stepped before this, so the object was destroyed inside createWith and not later
    // by the pool.
    EXPECT_EQ(Failing::destroyed, 1);
    Node* ok = createWith<Node>();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(ok));
}

TEST_F(RefTest, WeakRefReadsNoneOnceDestroyed) {
    bool gone = false;
    Node* n = Probe::make(&gone);
    scene->addChild(n);
    WeakRef<Node> weak(n);
    stage()->stepFrame();
    EXPECT_EQ(weak.get(), n);
    n->removeFromParent();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weak);
}

// A child that reads a weak handle to its parent while the parent destroys it.
class Watcher : public Node {
public:
    ~Watcher() override { sawParent = parent.get() != nullptr; }
    WeakRef<Node> parent;
    // Starts as true so that the test also fails if the destructor never runs.
    static inline bool sawParent = true;
};

TEST_F(RefTest, WeakRefReadsNoneFromTheStartOfDestruction) {
    Node* parent = Node::create();
    auto* child = createWith<Watcher>();
    child->parent.reset(parent);
    parent->addChild(child);
    scene->addChild(parent);
    // Leaves the scene as the parent's last owner and the parent as the child's, so the removal
    // below destroys both in one go.
    stage()->stepFrame();
    parent->removeFromParent();  // the parent's destructor releases the child
    // The child dies while its parent is still being torn down. The weak handle must read none by
    // then, or the child could reach a half-destroyed parent.
    EXPECT_FALSE(Watcher::sawParent);
}

TEST_F(RefTest, RefVectorRetainsAndReleasesItsElements) {
    bool gone = false;
    {
        RefVector<Node> stack;
        Node* n = Probe::make(&gone);
        stack.pushBack(n);
        stack.pushBack(Node::create());
        stage()->stepFrame();
        EXPECT_FALSE(gone);
        EXPECT_EQ(stack.at(0), n);
        EXPECT_EQ(stack.size(), 2u);
        // An index past the end gives none and needs no range check by the caller.
        EXPECT_EQ(stack.at(7), nullptr);
        stack.popBack();
        EXPECT_TRUE(stack.contains(n));
        stack.eraseObject(n);
        // The vector held the last reference, so erasing the element destroys it at once.
        EXPECT_TRUE(gone);
        EXPECT_TRUE(stack.empty());
    }
}

TEST_F(RefTest, RefMapIteratesInInsertionOrder) {
    RefMap<Node> tables;
    for (const char* key : {"Item.csv", "Condition.csv", "Hint.csv"})
        tables.insert(key, Node::create());
    Node* replacement = Node::create();
    tables.insert("Condition.csv", replacement);
    std::string order;
    for (auto entry : tables)
        order += entry.first + " ";
    // Replacing the value under an existing key keeps the key in its old place and does not move
    // it to the end.
    EXPECT_EQ(order, "Item.csv Condition.csv Hint.csv ");
    EXPECT_EQ(tables.at("Condition.csv"), replacement);
    EXPECT_EQ(tables.find("Missing.csv"), nullptr);
    stage()->stepFrame();
    // With the pool's reference gone, the map's own is the one left.
    EXPECT_EQ(replacement->getReferenceCount(), 1u);
}

TEST_F(RefTest, RefPtrHoldsOneReference) {
    Node* n = Node::create();
    {
        RefPtr<Node> a(n);
        RefPtr<Node> b = a;
        // One reference from the pool and one from each handle; copying a into b takes a new one
        // and does not share a's.
        EXPECT_EQ(n->getReferenceCount(), 3u);
    }
    EXPECT_EQ(n->getReferenceCount(), 1u);
}

}  // namespace

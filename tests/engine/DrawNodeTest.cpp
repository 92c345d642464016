/*
 * Checks that a draw node keeps what is drawn on it as a list of primitives, in drawing order,
 * until clear() empties it. The tests read the list back through getPrimitives() and need no
 * rendering.
 */
#include "EngineFixture.h"
#include "ember/DrawNode.h"

#include <vector>

using namespace ember;

namespace {

using DrawNodeTest = EngineFixture;

TEST_F(DrawNodeTest, RecordsItsPrimitives) {
    DrawNode* pad = DrawNode::create();
    EXPECT_EQ(pad->getLineWidth(), 2);
    pad->drawSegment(Vec2(0, 0), Vec2(10, 5), 3, Color4F::RED);
    pad->drawDot(Vec2(4, 4), 3, Color4F::BLACK);
    ASSERT_EQ(pad->getPrimitives().size(), 2u);
    EXPECT_EQ(pad->getPrimitives()[0].kind, DrawNode::Primitive::Kind::SEGMENT);
    EXPECT_EQ(pad->getPrimitives()[0].to, Vec2(10, 5));
    EXPECT_EQ(pad->getPrimitives()[1].kind, DrawNode::Primitive::Kind::DOT);
    EXPECT_EQ(pad->getPrimitives()[1].color, Color4F::BLACK);
    pad->clear();
    EXPECT_TRUE(pad->getPrimitives().empty());
}

// One primitive is held apart from the rest: the order and the count must not show it.
TEST_F(DrawNodeTest, KeepsTheOrderFromOnePrimitiveToMany) {
    DrawNode* pad = DrawNode::create();
    // Reduces each primitive to the x of its end point. Every drawing call below uses a different
    // x, so the list shows order and count at once.
    const auto ends = [pad] {
        std::vector<float> xs;
        for (const DrawNode::Primitive& primitive : pad->getPrimitives())
            xs.push_back(primitive.to.x);
        return xs;
    };
    pad->drawSegment(Vec2(0, 0), Vec2(1, 0), 3, Color4F::RED);
    EXPECT_EQ(ends(), std::vector<float>{1});
    pad->drawDot(Vec2(2, 0), 3, Color4F::RED);
    pad->drawSegment(Vec2(0, 0), Vec2(3, 0), 3, Color4F::RED);
    EXPECT_EQ(ends(), (std::vector<float>{1, 2, 3}));
    pad->clear();
    // After a clear the step from one primitive to two is taken again, so nothing of 1, 2 and 3
    // may come back.
    pad->drawDot(Vec2(4, 0), 3, Color4F::RED);
    EXPECT_EQ(ends(), std::vector<float>{4});
    pad->drawDot(Vec2(5, 0), 3, Color4F::RED);
    EXPECT_EQ(ends(), (std::vector<float>{4, 5}));
}

}  // namespace

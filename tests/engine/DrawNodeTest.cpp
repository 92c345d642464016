#include "EngineFixture.h"
#include "ember/DrawNode.h"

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

}  // namespace

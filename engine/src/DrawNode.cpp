#include "ember/DrawNode.h"

#include "ember/Create.h"

namespace ember {

DrawNode* DrawNode::create() {
    return createWith<DrawNode>();
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color) {
    primitives_.push_back({Primitive::Kind::SEGMENT, from, to, radius, color});
}

void DrawNode::drawDot(Vec2 position, float radius, const Color4F& color) {
    primitives_.push_back({Primitive::Kind::DOT, position, position, radius, color});
}

}  // namespace ember

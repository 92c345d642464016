/*
 * Collects segments and dots as primitives, keeping a lone one in only_ so that the vector is
 * needed only from the second on.
 */
#include "ember/DrawNode.h"

#include "ember/Create.h"

namespace ember {

DrawNode* DrawNode::create() {
    return createWith<DrawNode>();
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color) {
    add({Primitive::Kind::SEGMENT, from, to, radius, color});
}

void DrawNode::drawDot(Vec2 position, float radius, const Color4F& color) {
    add({Primitive::Kind::DOT, position, position, radius, color});
}

void DrawNode::add(const Primitive& primitive) {
    if (!holdsOnlyOne_ && more_.empty()) {
        only_ = primitive;
        holdsOnlyOne_ = true;
        return;
    }
    // The second add moves the first across before itself, which keeps drawing order.
    if (holdsOnlyOne_) more_.push_back(only_);
    holdsOnlyOne_ = false;
    more_.push_back(primitive);
}

void DrawNode::clear() {
    holdsOnlyOne_ = false;
    more_.clear();
}

std::span<const DrawNode::Primitive> DrawNode::getPrimitives() const {
    // The span points into this node, so adding or clearing makes it stale.
    if (holdsOnlyOne_) return {&only_, 1};
    return more_;
}

}  // namespace ember

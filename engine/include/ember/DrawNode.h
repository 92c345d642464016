#pragma once

#include <vector>

#include "ember/Node.h"

namespace ember {

/// A node that records drawing primitives for inspection and draws nothing.
class DrawNode : public Node {
public:
    /// One recorded primitive; a dot has from == to.
    struct Primitive {
        enum class Kind { SEGMENT, DOT };
        Kind kind;
        Vec2 from;
        Vec2 to;
        float radius;
        Color4F color;
    };

    static DrawNode* create();

    void drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color);
    void drawDot(Vec2 position, float radius, const Color4F& color);
    /// Forgets every primitive.
    void clear() { primitives_.clear(); }
    const std::vector<Primitive>& getPrimitives() const { return primitives_; }
    /// Line width, 2 by default.
    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }

private:
    std::vector<Primitive> primitives_;
    float lineWidth_ = 2;
};

}  // namespace ember

#pragma once

#include <span>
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
    void clear();
    /// The primitives in the order drawn.
    std::span<const Primitive> getPrimitives() const;
    /// Line width, 2 by default.
    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }

private:
    void add(const Primitive& primitive);

    // Most nodes hold one primitive (a memo pad has one node per segment): it stays in the node, so
    // that making and freeing such a node allocates nothing more. From the second on all are in more_.
    Primitive only_{};
    bool holdsOnlyOne_ = false;
    std::vector<Primitive> more_;
    float lineWidth_ = 2;
};

}  // namespace ember

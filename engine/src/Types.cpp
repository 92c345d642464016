/*
 * Defines the shared constants of the value types and the vector length.
 */
#include "ember/Types.h"

#include <cmath>

namespace ember {

float Vec2::length() const {
    // hypot avoids overflow in the squares of large coordinates; (3, 4) gives 5.
    return std::hypot(x, y);
}

const Vec2 Vec2::ZERO{0, 0};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::RED{255, 0, 0, 255};

// Full opacity is 1 here, against 255 in Color4B.
const Color4F Color4F::WHITE{1, 1, 1, 1};
const Color4F Color4F::BLACK{0, 0, 0, 1};
const Color4F Color4F::RED{1, 0, 0, 1};

}  // namespace ember

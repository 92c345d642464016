/*
 * Tracks a touch's start, previous and current points; begin sets all three alike.
 */
#include "ember/Touch.h"

namespace ember {

void Touch::begin(Vec2 location) {
    location_ = location;
    previous_ = location;
    start_ = location;
}

void Touch::moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
}

}  // namespace ember

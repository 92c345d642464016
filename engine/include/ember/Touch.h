#pragma once

#include "ember/Ref.h"
#include "ember/Types.h"

namespace ember {

/// The one touch in progress; locations are world design points, origin lower left.
class Touch : public Ref {
public:
    /// Where the touch is now.
    Vec2 getLocation() const { return location_; }
    /// Where it was at the previous event.
    Vec2 getPreviousLocation() const { return previous_; }
    /// Location minus previous location.
    Vec2 getDelta() const { return location_ - previous_; }
    /// Where it began.
    Vec2 getStartLocation() const { return start_; }

    /// Starts a new touch at a point (dispatcher use).
    void begin(Vec2 location);
    /// Moves the touch to a point (dispatcher use).
    void moveTo(Vec2 location);

private:
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

}  // namespace ember

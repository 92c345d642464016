#pragma once

#include <vector>

#include "Objects/ObjectParts.h"

namespace ember {
class Node;
}  // namespace ember

/// The needles of a clock close-up, one for each needle of the clock lock, showing the player's
/// entry until the lock is solved and the answer afterwards.
class ClockNeedles {
public:
    ClockNeedles() = default;
    /// The needles tagged firstTag, firstTag + 1, ... among the parts; a missing one is logged
    /// and left undrawn.
    ClockNeedles(const ObjectParts& parts, int firstTag);

    /// Turns every needle to its angle.
    void draw() const;

private:
    std::vector<ember::Node*> needles;  // not owned: parts of the close-up's file
};

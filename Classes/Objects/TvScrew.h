#pragma once

#include <vector>

// The screw close-up of the television panels; its view comes with its own issue.
class TvScrew {
public:
    // Whether each of the two screws is still in (memory only; both in at start).
    static std::vector<bool> currentScrewFlgs;
};

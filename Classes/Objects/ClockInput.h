#pragma once

#include <vector>

// The clock-needle lock; its close-up comes with its own issue.
class ClockInput {
public:
    // Start angle of each needle, in degrees; its length is the number of needles.
    static const std::vector<float> DEFAULT_ANGLES;
    // The angles the needles show now (memory only).
    static std::vector<float> currentAngles;
};

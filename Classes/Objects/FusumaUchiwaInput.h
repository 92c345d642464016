#pragma once

#include <vector>

// The fan-handle input of the doll panels; its close-up comes with its own issue.
class FusumaUchiwaInput {
public:
    // Start angle of the fan handle of each of the four panels, in degrees.
    static const std::vector<float> DEFAULT_ANGLES;
    // The angles the handles show now (memory only).
    static std::vector<float> currentAngles;
};

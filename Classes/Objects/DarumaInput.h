#pragma once

#include <vector>

// The counter lock of the daruma chest; its close-up comes with its own issue.
class DarumaInput {
public:
    // Start number of pieces shown in each of the four columns.
    static const std::vector<int> defaultMacaroons;
    // The pieces the columns show now (memory only).
    static std::vector<int> currentMacaroons;
};

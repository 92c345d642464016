#pragma once

#include <vector>

// The shelf lock of the front wall; its close-up comes with its own issue.
class KokeshiShelf {
public:
    // Start count of each of the four slots; its length is the number of slots.
    static const std::vector<int> DEFAULT_KOKESHI_SHELF;
    // The counts the slots show now (memory only).
    static std::vector<int> currentKokeshiShelf;
};

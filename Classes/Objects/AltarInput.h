#pragma once

#include <vector>

// The dial lock of the altar; its close-up comes with its own issue.
class AltarInput {
public:
    // Start digit of each of the three dials.
    static const std::vector<int> DEFAULT_PASSWORDS;
    // The digits the dials show now (memory only).
    static std::vector<int> currentPasswords;
};

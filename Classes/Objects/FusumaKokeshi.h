#pragma once

#include <vector>

// The doll colour order of the right wall; its close-up comes with its own issue.
class FusumaKokeshi {
public:
    // The doll colours.
    enum class ColorType { BLUE = 0, GREEN = 1, YELLOW = 2, PURPLE = 3, RED = 4 };

    // Start colours of the five places, left to right.
    static const std::vector<ColorType> DEFAULT_COLOR_TYPES;
    // The colours the places hold now (memory only).
    static std::vector<ColorType> currentColorTypes;
};

#pragma once

#include <vector>

#include "Objects/ObjectLayer.h"

/// The close-up of the doll panels on the right wall: five dolls whose colours must be put in
/// the answer's order.
class FusumaKokeshi : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FusumaKokeshi.csb";

    /// The doll colours.
    enum class ColorType { BLUE = 0, GREEN = 1, YELLOW = 2, PURPLE = 3, RED = 4 };

    /// Start colours of the five places, left to right.
    static const std::vector<ColorType> DEFAULT_COLOR_TYPES;
    /// The colours that solve the row, left to right.
    static const std::vector<ColorType> CORRECT_COLOR_TYPES;
    /// The colours the places hold now (memory only).
    static std::vector<ColorType> currentColorTypes;

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static FusumaKokeshi* create();
    /// The common opening: the scene file with its "front" as the one view, then the fade-in.
    bool init() override;
};

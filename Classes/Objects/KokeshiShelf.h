#pragma once

#include <vector>

#include "Objects/ObjectLayer.h"

/// The close-up of the doll shelf on the front wall: four slots, each showing a number of
/// pieces, that open the shelf's cabinet when they show the answer.
class KokeshiShelf : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "KokeshiShelf.csb";

    /// Start count of each of the four slots; its length is the number of slots.
    static const std::vector<int> DEFAULT_KOKESHI_SHELF;
    /// The counts that open the cabinet, each 1 to 4.
    static const std::vector<int> CORRECT_KOKESHI_SHELF;
    /// The counts the slots show now (memory only).
    static std::vector<int> currentKokeshiShelf;

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static KokeshiShelf* create();
    /// The common opening: the scene file with its "front" as the one view, then the fade-in.
    bool init() override;
};

#pragma once

#include <vector>

#include "Objects/ObjectLayer.h"

namespace ember {
class Node;
}  // namespace ember

/// The masks behind the doll panels: five pictures shown one after another, a tap at a time;
/// the sixth tap shows none and the cycle begins again. counter is the next picture's index.
class Hyottoko : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Hyottoko.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Hyottoko* create();
    /// Finds the pictures "1" to "5" and lets a tap on "front" step through them.
    bool init() override;

private:
    /// Shows the picture at counter alone (none at -1), then moves counter on.
    void next();

    std::vector<ember::Node*> pictures;  // nullptr for a picture the file lacks
};

#pragma once

#include <cstddef>
#include <vector>

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// One screw of the television's panels up close; the screwdriver takes it out, and taking out
/// the second uses the screwdriver up, which frees the panels. The screw of the panel that
/// opens to the right is shown as it is, the other's mirrored.
class TvScrew : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TvScrew.csb";

    /// Whether each of the two screws is still in (memory only; both in at start). Index 0 is
    /// the screw of the unmirrored close-up, 1 that of the mirrored one.
    static std::vector<bool> currentScrewFlgs;

    /// A new close-up, shown as it is for 1 and mirrored for -1 (any other value is logged and
    /// mirrored); the opener adds it as its child. nullptr when the layer base fails.
    static TvScrew* createWithScaleX(int scaleX);
    /// The common opening, the view mirrored for -1, and the screw shown while it is in.
    bool initeWithScaleX(int scaleX);
    /// Nothing to redraw: the screw is drawn once, at the opening.
    void loadLayer() override;

    /// Whether a panel's picture of screw `index` shows: the screw is in and the screwdriver is
    /// not used up.
    static bool isDrawnIn(std::size_t index);

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

private:
    /// The tap with the screwdriver: the screw fades out, and the second one out uses it up.
    void takeOut(ember::Widget* screw);

    std::size_t index = 0;
};

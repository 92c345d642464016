#pragma once

#include "App/BaseLayer.h"

class Hint;

namespace ember {
class Node;
}

/// The overlay that shows one hint's text above the menu. It fades in over a black screen and
/// closes with its "close" button; the hint-view flag stays raised while it exists.
class HintViewLayer : public BaseLayer {
public:
    /// An English last hint that nothing shows.
    static constexpr const char* EN_LAST_HINT_MESSAGE =
        "House mark on the door device.\n\nPush the upper left menu, and push the same mark!";
    /// Where the view stands above the bottom edge.
    static constexpr float VIEW_Y = 100;

    /// A view of the hint, released at the end of the frame unless added to a parent.
    static HintViewLayer* create(Hint* hint);

    /// Raises the hint-view flag and hides the native video panel.
    HintViewLayer();
    /// Lowers the flag and chooses the panel again.
    ~HintViewLayer() override;

    /// Builds and fades in the view with the hint's text; fails only when the layer base fails.
    /// A missing file or part is logged and the view leaves at once.
    bool initWithHint(Hint* hint);
    /// Blocks input for 1 s and fades the view out, then removes it.
    void close();

private:
    ember::Node* texture = nullptr;
};

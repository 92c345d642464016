#pragma once

#include "App/BaseLayer.h"

class Hint;

// The overlay that shows one hint's text. Its animations and close button come with its own issue; for
// now it shows its scene file with the text and keeps the hint-view flag raised while it exists.
class HintViewLayer : public BaseLayer {
public:
    // A view of the hint, released at the end of the frame unless added to a parent.
    static HintViewLayer* create(Hint* hint);

    HintViewLayer();
    ~HintViewLayer() override;

    // Fails only when the layer base fails; a missing scene file or text node is logged.
    bool initWithHint(Hint* hint);
};

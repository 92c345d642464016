#pragma once

#include "ember/Layer.h"

namespace ember {

/// A layer filled with one colour; its opacity is the colour's alpha (0 = invisible but present).
class ColorLayer : public Layer {
public:
    static ColorLayer* create();
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);

    /// Transparent black, design size.
    bool init() override;
    /// The colour at the design size.
    virtual bool initWithColor(Color4B color);
    /// The colour at a size (runs the one-argument form first).
    bool initWithColor(Color4B color, float width, float height);

    /// The colour with the current opacity as alpha.
    Color4B getColor4B() const;
};

}  // namespace ember

#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The tree seen from below: the miser sits in its crown until caught; the crown opens TreeEx.
class Tree : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Tree.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Tree* create();
    /// Binds the crown, which opens TreeEx.
    bool init() override;
    /// The miser until it is got.
    void loadLayer() override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing: this view never ends by itself.
    void close();

private:
    ember::Widget* miser = nullptr;
};

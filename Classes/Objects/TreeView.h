#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The tree at the end of the sunflower road, seen from afar: the miser sits in it until caught.
class TreeView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TreeView.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static TreeView* create();
    /// Binds the tree, which opens Tree.
    bool init() override;
    /// The miser in the distance until it is got.
    void loadLayer() override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing: this view never ends by itself.
    void close();

private:
    ember::Widget* miser = nullptr;
};

#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The hanging scroll and the box beneath it on the left wall. The scroll opens its full
/// picture and the box opens Box until its incense box is taken; then a cat sits there and the
/// box only meows, until the altar is lit with the match. A figure stands on the box until the
/// miser has fought it, and after the first clear a bonus cat hides here.
class BoxView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BoxView.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static BoxView* create();
    /// Finds the parts and binds the scroll, the box and the bonus cat.
    bool init() override;
    /// The cat, the opened box and the figure from the items and the altar.
    void loadLayer() override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing: this view never ends by itself.
    void close();

private:
    /// The box's tap: its close-up until emptied, afterwards one meow and a second's rest.
    void tapBox();

    ember::Widget* cat = nullptr;
    ember::Widget* box = nullptr;
    ember::Widget* scroll = nullptr;
    ember::Widget* hobby = nullptr;
};

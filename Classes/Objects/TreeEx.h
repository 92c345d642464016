#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The crown of the tree up close: the miser sits there and is caught with the net. After the
/// first clear a bonus cat walks in along the branch on every visit until it is found.
class TreeEx : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TreeEx.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static TreeEx* create();
    /// The cat's walk-in and pick-up, then the miser's.
    bool init() override;
    /// Nothing to redraw: the cat and the miser show or hide themselves.
    void loadLayer() override;

    /// The pick-up that needs the net: shown until the item is got; a tap with the net selected
    /// plays the cut-in, and 3 s later the net is used up, the item given and input freed.
    void setItemEvent(ItemManager::ItemType item, ember::Widget* widget);

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing: this view never ends by itself.
    void close();

private:
    /// The cat walks to its place and can be caught only once it is there.
    void walkIn(ember::Widget* cat);
};

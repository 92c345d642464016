#pragma once

#include <functional>
#include <vector>

#include "Objects/ObjectLayer.h"
#include "Objects/SlidingPanels.h"

namespace ember {
class Widget;
}  // namespace ember

/// The television cabinet: two sliding panels held shut by a screw each until the screwdriver has
/// taken both out (a panel tap opens TvScrew until then), and the tissue box (opens Tissue). The
/// panels' state is panel group 1, which the TV stand pictures, and group 9, the room's wall.
class Tv : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Tv.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Tv* create();
    /// Finds the parts, places the panels tagged 1 and 2 and binds the taps.
    bool init() override;
    /// The screws and the tissue box from the state; the panels stay where set-up put them.
    void loadLayer() override;
    /// Closes as every close-up does.
    void close(std::function<void()> done) override;

    /// Places a panel from the stored state; its tap slides it once the screwdriver is used up,
    /// and opens the screw close-up of its side before.
    void setupDrawer(ember::Widget* panel);
    /// Stores which panels are open in both panel groups.
    void setFlgs();

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;
    /// Does nothing: this view never ends by itself.
    void close();

private:
    std::vector<ember::Widget*> screws;
    ember::Widget* tissue = nullptr;
    SlidingPanels drawers{ProgressManager::FusumaType::TV};
};

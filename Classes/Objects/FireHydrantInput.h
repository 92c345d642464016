#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The fire-alarm button behind its glass cover, opened from the cabinet. The hammer breaks the
/// glass (condition 2035) and is used up if the cylinder has already had its blow (2034); once
/// the glass is broken a tap on the button sounds the alarm (2025) and the view ends by itself.
class FireHydrantInput : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FireHydrantInput.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static FireHydrantInput* create();
    /// Finds the parts and binds the button's tap; a file missing one of them leaves it inert.
    bool init() override;
    /// Shows the glass broken once 2035 is complete.
    void loadLayer() override;

    using ObjectLayer::close;
    /// Sounds the alarm: 2025, a 4.2 s touch blocker, the button and the siren, the pop after 4 s.
    void close();

    /// Runs every frame from the opening on; nothing to do in it.
    void update(float dt) override;

private:
    /// Whether the file had every part.
    bool hasParts() const { return alarm && glass && black && button; }
    /// The button's tap: the hammer breaks the whole glass; through the broken glass it rings.
    void tapButton();
    /// The blow: the view goes dark while the glass breaks, and shows it broken.
    void breakGlass();

    ember::Widget* alarm = nullptr;   // "1": shown while the alarm sounds
    ember::Widget* glass = nullptr;   // "0": the broken glass
    ember::Widget* black = nullptr;   // the dark flash over the view
    ember::Widget* button = nullptr;  // "obj": the button under the glass
};

#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The watermelon beside the wind chimes, opened from their close-up: cut with the knife in a
/// short animation, after which the cut fruit stays in view.
class Watermelon : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Watermelon.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Watermelon* create();
    /// Finds the parts; a tap on the watermelon with the knife selected cuts it.
    bool init() override;
    /// The cut fruit once the knife is used, the incense smoke once the altar is lit.
    void loadLayer() override;
    /// The cut: the knife's animation, the cut fruit from 4 s, the sounds, input blocked for
    /// 5.5 s, the knife used up. An altar entry already right before the cut must be entered again.
    void cut();

private:
    ember::Widget* watermelon = nullptr;  // the cut fruit, also the tap target
    ember::Widget* obj = nullptr;
    ember::Widget* knife = nullptr;  // "action_"
};

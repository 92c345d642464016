#pragma once

#include "App/BaseLayer.h"

namespace ember {
class Node;
class Slider;
class Widget;
}  // namespace ember

/// The volume settings over the menu: two sliders in steps of ten percent, effects ("se") and
/// music ("bgm"). The music follows its slider at once; both are saved when the overlay closes.
/// The memo pad is disabled while it is open.
class SettingLayer : public BaseLayer {
public:
    /// A new overlay, already fading in; add it to the current scene layer.
    static SettingLayer* create();

    /// Hides the native video panel and disables the memo pad.
    SettingLayer();
    /// Chooses the panel again and enables the memo pad.
    ~SettingLayer() override;

    /// Loads and fades in the overlay with the stored volumes; fails only when the layer base
    /// fails (a missing file or part is logged and left out).
    bool init() override;
    /// The music volume follows "bgm"; both sliders snap and show their value.
    void update(float dt) override;

    /// Sets the sliders to the stored volumes, wires their moves and keeps the music's factor.
    void setupSlider();
    /// Writes the slider's snapped value, e.g. "50 %", into its child "label".
    void setSliderLabel(ember::Slider* slider);
    /// Not used.
    void runAnimation();

    /// The percent shown for a slider's position: whole tens, rounded down.
    static int snapped(int percent);

private:
    /// Saves both values and fades the overlay out; "close" takes no second tap.
    void close(ember::Widget* closeButton);
    /// Writes the label and moves the slider to its snapped value.
    void snap(ember::Slider* slider);

    ember::Node* root = nullptr;
    ember::Slider* seSlider = nullptr;
    ember::Slider* bgmSlider = nullptr;
    ember::Node* black = nullptr;
    /// The music's own factor when the overlay opened.
    float defaultBgmVolume = 0;
};

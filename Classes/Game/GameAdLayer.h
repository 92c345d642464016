#pragma once

#include "App/BaseLayer.h"

/// The in-house advertisement: a panel whose four buttons open the store pages of four other
/// games of the maker. It covers the design surface and stays until its parent removes it;
/// nothing in the game shows it yet.
class GameAdLayer : public BaseLayer {
public:
    /// A new overlay, the panel fading in; nullptr when the layer base fails.
    static GameAdLayer* create();
    /// Loads "GameAdLayer.csb" and binds the buttons tagged 0 to 3 under "display" to the links
    /// in order. A missing file or part is logged and leaves the overlay without buttons.
    bool init() override;
    /// The buttons' pictures carry their own text, so there is nothing to translate.
    void localize();
};

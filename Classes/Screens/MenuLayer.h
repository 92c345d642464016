#pragma once

#include "App/BaseLayer.h"

/// The menu overlay that the item bar's menu button opens on the current scene layer. Keeps
/// GameManager's menu flag raised for as long as it exists.
class MenuLayer : public BaseLayer {
public:
    static MenuLayer* create();

    MenuLayer();
    ~MenuLayer() override;

    /// Loads the menu's scene file; fails only when the layer base fails (a missing file is logged).
    bool init() override;
};

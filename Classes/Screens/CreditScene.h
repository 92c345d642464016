#pragma once

#include "Screens/Scene.h"

/// The credit screen (nothing asks for it): after 3 s a tap on its text returns to the title.
class CreditScene : public Vantor::Scene {
public:
    static CreditScene* create();

    /// Builds the screen and hides the banners.
    bool init() override;

    /// Loads the scene file and makes its text a way back to the title after 3 s.
    void createButtons();
};

#pragma once

#include "Screens/Scene.h"

/// The splash screen (nothing asks for it): its picture fades in, then the title follows.
class SplashScene : public Vantor::Scene {
public:
    static SplashScene* create();

    /// Hides the banners and starts the fade-in that ends in the change to the title.
    bool init() override;
};

#pragma once

#include "Screens/Scene.h"

/// The splash screen (nothing asks for it).
class SplashScene : public Vantor::Scene {
public:
    static SplashScene* create();

    bool init() override;
};

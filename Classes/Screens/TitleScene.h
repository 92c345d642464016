#pragma once

#include "Screens/Scene.h"

/// The title screen.
class TitleScene : public Vantor::Scene {
public:
    static TitleScene* create();

    bool init() override;
};

#pragma once

#include "Screens/Scene.h"

/// The clear screen shown after an escape.
class ClearScene : public Vantor::Scene {
public:
    static ClearScene* create();

    bool init() override;
};

#pragma once

#include "Screens/Scene.h"

/// The credit screen (nothing asks for it).
class CreditScene : public Vantor::Scene {
public:
    static CreditScene* create();

    bool init() override;
};

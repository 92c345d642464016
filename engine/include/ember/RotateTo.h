#pragma once

#include "ember/Action.h"

namespace ember {

/// Rotates linearly from the current rotation value to the target value: no normalisation,
/// no shortest path (to 1000 degrees really spins), ending exactly at the target.
class RotateTo : public Action {
public:
    static RotateTo* create(double seconds, float degrees);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    RotateTo(double seconds, float degrees) : Action(seconds), to_(degrees) {}

private:
    float to_;
    float from_ = 0;
};

}  // namespace ember

#pragma once

#include "ember/Action.h"

namespace ember {

/// Waits t seconds (t >= 0; 0 finishes on the first step).
class DelayTime : public Action {
public:
    static DelayTime* create(double seconds);

protected:
    explicit DelayTime(double seconds) : Action(seconds) {}
};

}  // namespace ember

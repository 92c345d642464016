#pragma once

#include "ember/Action.h"
#include "ember/RefPtr.h"

namespace ember {

/// Eases a timed action (move, fade, scale, rotate): progress p becomes 0.5 (2p)^r below 0.5,
/// else 1 - 0.5 (2 - 2p)^r.
class EaseInOut : public Action {
public:
    static EaseInOut* create(Action* action, float rate);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    EaseInOut(Action* action, float rate);

private:
    RefPtr<Action> inner_;
    float rate_;
};

}  // namespace ember

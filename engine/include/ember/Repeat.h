#pragma once

#include "ember/Action.h"
#include "ember/RefPtr.h"

namespace ember {

/// Runs an action n times back to back, carrying leftover time (no drift).
class Repeat : public Action {
public:
    static Repeat* create(Action* action, unsigned times);

    void startWithTarget(Node* target) override;
    double step(double dt) override;

protected:
    Repeat(Action* action, unsigned times);

private:
    RefPtr<Action> inner_;
    unsigned times_;
    unsigned count_ = 0;
};

}  // namespace ember

#pragma once

#include "ember/Action.h"
#include "ember/RefPtr.h"

namespace ember {

/// Runs an action again and again, carrying leftover time (no drift). An inner action of
/// zero length runs once a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(Action* action);

    void startWithTarget(Node* target) override;
    double step(double dt) override;

protected:
    explicit RepeatForever(Action* action);

private:
    RefPtr<Action> inner_;
};

}  // namespace ember

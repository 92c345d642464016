#pragma once

#include "ember/Action.h"
#include "ember/Types.h"

namespace ember {

/// Moves linearly from the position at the first step to an absolute target, ending exactly there.
class MoveTo : public Action {
public:
    static MoveTo* create(double seconds, Vec2 position);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    MoveTo(double seconds, Vec2 position) : Action(seconds), to_(position) {}

private:
    Vec2 to_;
    Vec2 from_;
};

}  // namespace ember

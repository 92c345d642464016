#pragma once

#include "ember/Action.h"
#include "ember/Types.h"

namespace ember {

/// Moves by a delta. Stackable: position changes made by others during the move are kept;
/// undisturbed, it ends exactly at start + delta.
class MoveBy : public Action {
public:
    static MoveBy* create(double seconds, Vec2 delta);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    MoveBy(double seconds, Vec2 delta) : Action(seconds), delta_(delta) {}

private:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace ember

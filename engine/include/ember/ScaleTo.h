#pragma once

#include "ember/Action.h"

namespace ember {

/// Scales both axes linearly to a target, ending exactly there.
class ScaleTo : public Action {
public:
    static ScaleTo* create(double seconds, float scale);
    static ScaleTo* create(double seconds, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    ScaleTo(double seconds, float scaleX, float scaleY) : Action(seconds), toX_(scaleX), toY_(scaleY) {}

private:
    float toX_;
    float toY_;
    float fromX_ = 1;
    float fromY_ = 1;
};

}  // namespace ember

#pragma once

#include <cstdint>

#include "ember/Action.h"

namespace ember {

/// Fades the node's own opacity from its value at the first step to a target:
/// start + (end - start) * progress, truncated; the last step sets the exact end.
class FadeTo : public Action {
public:
    static FadeTo* create(double seconds, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    FadeTo(double seconds, uint8_t opacity) : Action(seconds), to_(opacity) {}

private:
    uint8_t from_ = 0;
    uint8_t to_;
};

}  // namespace ember

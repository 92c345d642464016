#pragma once

#include <initializer_list>
#include <vector>

#include "ember/Action.h"
#include "ember/RefPtr.h"

namespace ember {

/// Runs its steps one after the other. Leftover time carries into the next step, so the
/// instant steps reached in a frame run in that frame, in order. Null steps are skipped.
class Sequence : public Action {
public:
    static Sequence* create(std::initializer_list<Action*> steps);
    static Sequence* create(const std::vector<Action*>& steps);

    void startWithTarget(Node* target) override;
    double step(double dt) override;

protected:
    explicit Sequence(const std::vector<Action*>& steps);

private:
    std::vector<RefPtr<Action>> steps_;
    size_t current_ = 0;
};

}  // namespace ember

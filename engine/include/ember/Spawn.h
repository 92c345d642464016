#pragma once

#include <initializer_list>
#include <vector>

#include "ember/Action.h"
#include "ember/RefPtr.h"

namespace ember {

/// Runs its parts together; it ends with the longest. Null parts are skipped.
class Spawn : public Action {
public:
    static Spawn* create(std::initializer_list<Action*> parts);
    static Spawn* create(const std::vector<Action*>& parts);

    void startWithTarget(Node* target) override;
    double step(double dt) override;

protected:
    explicit Spawn(const std::vector<Action*>& parts);

private:
    std::vector<RefPtr<Action>> parts_;
};

}  // namespace ember

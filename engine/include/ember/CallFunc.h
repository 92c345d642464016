#pragma once

#include <functional>

#include "ember/Action.h"

namespace ember {

/// Runs a function once, on its first step; an empty function is allowed.
class CallFunc : public Action {
public:
    static CallFunc* create(std::function<void()> fn);
    void update(double progress) override;

protected:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

private:
    std::function<void()> fn_;
};

}  // namespace ember

/*
 * Wraps a function as an autoreleased action; update() calls it unless it is empty.
 */
#include "ember/CallFunc.h"

namespace ember {

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* action = new CallFunc(std::move(fn));
    action->autorelease();
    return action;
}

void CallFunc::update(double) {
    if (fn_) fn_();
}

}  // namespace ember

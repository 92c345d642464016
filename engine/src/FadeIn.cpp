/*
 * Creates an autoreleased fade-in action from a number of seconds.
 */
#include "ember/FadeIn.h"

namespace ember {

FadeIn* FadeIn::create(double seconds) {
    auto* action = new FadeIn(seconds);
    action->autorelease();
    return action;
}

}  // namespace ember

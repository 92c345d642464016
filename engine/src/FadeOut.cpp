/*
 * Creates an autoreleased fade-out action from a number of seconds.
 */
#include "ember/FadeOut.h"

namespace ember {

FadeOut* FadeOut::create(double seconds) {
    auto* action = new FadeOut(seconds);
    action->autorelease();
    return action;
}

}  // namespace ember

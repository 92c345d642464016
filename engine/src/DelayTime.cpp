/*
 * Creates an autoreleased delay action from a number of seconds.
 */
#include "ember/DelayTime.h"

namespace ember {

DelayTime* DelayTime::create(double seconds) {
    auto* action = new DelayTime(seconds);
    action->autorelease();
    return action;
}

}  // namespace ember

/*
 * Builds a two-step action, a wait and then the call, and leaves its timing to the node.
 */
#include "Objects/DelayedCall.h"

#include "ember/Actions.h"
#include "ember/Node.h"

void DelayedCall::after(ember::Node& node, float seconds, std::function<void()> fn) {
    node.runAction(
        ember::Sequence::create({ember::DelayTime::create(seconds), ember::CallFunc::create(std::move(fn))}));
}

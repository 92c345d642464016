#pragma once

#include <functional>

namespace ember {
class Node;
}  // namespace ember

/// A call made later as an action of a node: a delay, then the call. It is dropped with the
/// node, so a close-up's own delayed steps end when the close-up goes.
class DelayedCall {
public:
    /// Runs fn on the node's actions after `seconds`.
    static void after(ember::Node& node, float seconds, std::function<void()> fn);
};

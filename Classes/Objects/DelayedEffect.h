#pragma once

namespace ember {
class Node;
}  // namespace ember

/// A sound effect played later as an action of a node; it is dropped with the node, so a
/// close-up's timed sounds end when the close-up goes.
class DelayedEffect {
public:
    /// Plays the effect at the volume factor after `seconds`.
    static void play(ember::Node& node, float seconds, const char* file, float volume);
};

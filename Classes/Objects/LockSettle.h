#pragma once

namespace ember {
class Node;
}  // namespace ember

/// The settle of the lock puzzles, which accept a right entry by themselves once it has stood
/// untouched for more than half a second. While a right entry waits, the game scene's back
/// button is locked, frame by frame. The timer is the close-up's counter: each accepted tap sets
/// it to 0, and the base close() sets it far below zero, so a closing lock cannot accept again.
class LockSettle {
public:
    /// How long a right entry must stay untouched, in seconds (strictly more is accepted).
    static constexpr float SECONDS = 0.5f;

    /// One frame of the lock's per-frame hook: adds dt to the timer and locks the back button
    /// exactly while `solved` holds. True on the frame the entry is accepted (solved and the
    /// timer past SECONDS): the shared input block has begun, the lock's per-frame hook is
    /// stopped and the back button is free again; the caller then plays its reward.
    static bool settle(ember::Node& lock, float& timer, float dt, bool solved);
};

#pragma once

namespace sumiro {

/// Asks the touch dispatcher whether an input blocker stands, without touching the game.
///
/// A touch beginning at the centre of the screen goes to the listeners above a probe that sits
/// just below the blockers' global depth. If one of them swallows it the probe never hears of
/// it; the touch is then dropped, so nothing below the probe is ever asked.
class BlockProbe {
public:
    /// Whether a touch at the screen centre would be swallowed at or above the blockers' depth.
    static bool isBlocked();
};

}  // namespace sumiro

#pragma once

namespace fuzz {

/// Stops the run with a crash when a property of the target does not hold, so that libFuzzer
/// keeps the input that broke it.
inline void check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace fuzz

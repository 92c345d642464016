#pragma once

#include <string>

#include "Reply.h"

namespace sumiro {

/// The `state` command's report, one section a key: the scene, the game scene's layer stack,
/// whether input is blocked, the item bar, the items got and used, the conditions complete, the
/// hints open and the current one, the sliding-panel values and the overlay flags. A new section
/// is one more row in the section table of StateReport.cpp; the text form follows by itself.
class StateReport {
public:
    /// Every section, in table order.
    static Json build();
    /// One "key: value" line a section; lists are joined with ", " (the layer stack bottom first).
    static std::string toText(const Json& state);
};

}  // namespace sumiro

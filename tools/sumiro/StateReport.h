#pragma once

#include <string>

#include "Reply.h"

namespace sumiro {

/// The `state` command's report, one section a key: the scene, the game scene's layer stack and
/// whether input is blocked. A new section (items, conditions, hints, flags) is one more row in
/// the section table of StateReport.cpp; the text form follows by itself.
class StateReport {
public:
    /// Every section, in table order.
    static Json build();
    /// One "key: value" line a section; lists are joined with ", " (the layer stack bottom first).
    static std::string toText(const Json& state);
};

}  // namespace sumiro

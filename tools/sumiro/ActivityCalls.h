#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "Reply.h"

namespace sumiro {

/// The calls the game made to the stand-in Java activity, as `calls` and `expect call` report
/// them: each call once, oldest first; a call that a check finds passes the ones before it too.
///
/// A script writes an argument as one word; its line breaks are written "\n", as in the game's
/// tables, and its backslashes "\\".
class ActivityCalls {
public:
    using Call = StandInActivity::Call;

    /// The calls not reported yet; they count as reported afterwards.
    std::vector<Call> takeAll();
    /// The first call not reported yet that is named method and whose first arguments read as
    /// arguments; it and the calls before it count as reported. Nothing changes when none is.
    std::optional<Call> takeFirst(const std::string& method, std::span<const std::string> arguments);
    /// The calls not reported yet.
    std::span<const Call> pending() const;

    /// {"method", "signature", "arguments": [...]}: texts as strings, numbers as numbers.
    static Json toJson(const Call& call);
    /// One line: the call as StandInActivity describes it, texts written as a script writes them.
    static std::string describe(const Call& call);

private:
    /// How many of the stand-in's calls were reported.
    std::size_t reported_ = 0;
};

}  // namespace sumiro

#pragma once

#include <string>
#include <string_view>

namespace ember {

/// Reads what the engine needs of a particle definition (an XML ".plist"): its emission duration.
/// Everything else in the file is ignored, since nothing is drawn.
class ParticleFile {
public:
    static constexpr float ENDLESS = -1.0f;

    /// The "duration" of the file found through the search paths, in seconds. ENDLESS when the
    /// file has none or a negative one; ENDLESS with one log line when the file is missing or
    /// the value is not a number.
    static float readDuration(const std::string& fileName);
    /// The same for text already in memory; nameForLogs only names it in log lines.
    static float durationFromText(std::string_view plist, const std::string& nameForLogs);
};

}  // namespace ember

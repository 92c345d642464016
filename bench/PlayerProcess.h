#pragma once

#include <optional>
#include <string>
#include <vector>

/// The console player run as a process of its own, as a person runs it from a shell: what it
/// writes on its two output streams is read through a pipe as it comes and thrown away. The child
/// is traced only to read its peak memory just before it exits.
class PlayerProcess {
public:
    /// How one run went.
    struct Outcome {
        /// Why the run could not be made or did not end by itself; "" when it did.
        std::string failure;
        int exitCode = -1;
        /// From the end of the exec to the child's end.
        double wallSeconds = 0;
        /// The player's peak resident memory, in MiB.
        double peakMiB = 0;
    };

    /// Runs the player built beside the benchmarks with the arguments. With input, its standard
    /// input is a pipe that the input is written into; else it reads /dev/null.
    static Outcome run(const std::vector<std::string>& arguments, const std::optional<std::string>& input);
};

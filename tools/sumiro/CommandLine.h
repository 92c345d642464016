#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sumiro {

/// The player's options as given on the command line, checked but not yet acted on.
class CommandLine {
public:
    /// What the options ask for.
    enum class Action { Play, Help, Version, Refuse };

    /// Everything a session is started with.
    struct Options {
        /// The writable folder.
        std::string data;
        /// The resource pack: a folder named res.
        std::string pack;
        /// The script to run; "-" is standard input, "" none.
        std::string script;
        bool fresh = false;
        bool json = false;
        bool quiet = false;
        /// Every failure is answered and the session goes on.
        bool keepGoing = false;
    };

    /// The options, or why they cannot be used.
    struct Result {
        Action action = Action::Play;
        Options options;
        /// For Refuse: one line saying what is wrong.
        std::string error;
    };

    /// Reads the arguments after the program's name; what is not given has its default. --help
    /// (or -h) anywhere wins over everything else, then --version, then the first mistake.
    static Result parse(std::span<const std::string_view> arguments);
    /// The text --help prints.
    static const char* usage();
    /// "sumiro" and the project's version.
    static std::string version();
};

}  // namespace sumiro

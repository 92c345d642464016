// The console player: starts the game as the platform would and lets a person or a script
// play it by typing commands.

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "Console.h"
#include "DataFolder.h"
#include "GameLog.h"
#include "InputFile.h"
#include "Player.h"
#include "ReplyWriter.h"

namespace {

// The exit status of options that cannot be used.
constexpr int kBadOptions = 2;

int refuse(const std::string& reason) {
    std::cerr << "sumiro: " << reason << "\n";
    return kBadOptions;
}

/// The folder that holds the pack: the game looks its files up under "res/" there.
std::string resourceRootOf(const std::string& pack, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code failure;
    fs::path folder = fs::absolute(pack, failure).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // a trailing '/'
    if (failure || !fs::is_directory(folder, failure)) {
        error = "no resource pack at " + pack;
    } else if (folder.filename() != "res") {
        error =
            "the resource pack must be a folder named res (the game looks its files up under res/): " + pack;
    }
    return error.empty() ? folder.parent_path().string() : "";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const sumiro::CommandLine::Result line = sumiro::CommandLine::parse(arguments);
    switch (line.action) {
        case sumiro::CommandLine::Action::Help:
            std::cout << sumiro::CommandLine::usage();
            return 0;
        case sumiro::CommandLine::Action::Version:
            std::cout << sumiro::CommandLine::version() << "\n";
            return 0;
        case sumiro::CommandLine::Action::Refuse:
            return refuse(line.error + " (sumiro --help lists the options)");
        case sumiro::CommandLine::Action::Play:
            break;
    }
    const sumiro::CommandLine::Options& options = line.options;

    std::string error;
    const std::string resourceRoot = resourceRootOf(options.pack, error);
    if (!error.empty()) return refuse(error);
    const bool fromStandardInput = options.script.empty() || options.script == "-";
    std::optional<sumiro::InputFile> script;
    if (!fromStandardInput) {
        // A folder opens as a file too, and its read would fail only once the game has launched.
        if (!std::filesystem::is_directory(options.script)) script.emplace(options.script);
        if (!script || !script->isOpen()) return refuse("cannot read the script " + options.script);
    }
    sumiro::InputFile standardInput(STDIN_FILENO, false);
    std::istream commands(script ? &*script : &standardInput);
    const std::string data = sumiro::DataFolder::prepare(options.data, options.fresh, error);
    if (data.empty()) return refuse(error);

    // The log outlives the game, so that the lines of its shutdown are written the same way.
    sumiro::GameLog log(std::cerr, options.quiet);
    sumiro::Player player({resourceRoot, data});
    if (!player.isLaunched()) {
        std::cerr << "sumiro: the game did not launch\n";
        return 1;
    }
    sumiro::ReplyWriter writer(std::cout, options.json);
    sumiro::Console console(player, writer, options.json ? &log : nullptr, std::cerr);
    const bool terminal = options.script.empty() && ::isatty(STDIN_FILENO);
    if (terminal) std::cerr << sumiro::CommandLine::version() << ": type help; time moves only with wait\n";
    sumiro::Console::Input input;
    input.name = terminal ? "" : fromStandardInput ? "-" : options.script;
    // A program that sends JSON commands reads each answer and decides: one failure must not end
    // its game. Piped text commands run as a script: nobody is there to see a failure.
    const bool programDriven = options.script.empty() && (terminal || options.json);
    input.stopAtFailure = !options.keepGoing && !programDriven;
    input.flushEach = options.script.empty();
    input.prompt = terminal;
    return console.run(commands, input);
}

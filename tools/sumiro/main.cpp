// The console player: starts the game as the platform would and lets a person or a script
// play it by typing commands.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "Console.h"
#include "DataFolder.h"
#include "Player.h"
#include "ReplyWriter.h"

namespace {

constexpr const char* kUsage =
    "usage: sumiro [--data DIR] [--fresh] [--script FILE] [--json]\n"
    "  --data DIR     the writable folder (default: $XDG_DATA_HOME/sumiro or ~/.local/share/sumiro)\n"
    "  --fresh        empty the writable folder first\n"
    "  --script FILE  run the file's commands and exit; the first failure exits with status 1\n"
    "  --json         answer with one JSON object a line\n"
    "Without a script, commands are read from standard input; 'help' lists them.\n";

struct Arguments {
    std::string data = sumiro::DataFolder::defaultPath();
    std::string script;
    bool fresh = false;
    bool json = false;
};

/// Reads the options; false (after a message) when they cannot be used.
bool parseArguments(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--fresh") {
            arguments.fresh = true;
        } else if (option == "--json") {
            arguments.json = true;
        } else if (option == "--data" && hasValue) {
            arguments.data = argv[++i];
        } else if (option == "--script" && hasValue) {
            arguments.script = argv[++i];
        } else {
            std::cerr << "sumiro: cannot use option '" << option << "'\n" << kUsage;
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage;
        return 0;
    }
    Arguments arguments;
    if (!parseArguments(argc, argv, arguments)) return 2;

    std::ifstream script;
    if (!arguments.script.empty()) {
        script.open(arguments.script);
        if (!script) {
            std::cerr << "sumiro: cannot read the script " << arguments.script << "\n";
            return 2;
        }
    }
    std::string error;
    const std::string data = sumiro::DataFolder::prepare(arguments.data, arguments.fresh, error);
    if (data.empty()) {
        std::cerr << "sumiro: " << error << "\n";
        return 2;
    }

    const std::string resourceRoot = std::filesystem::path(SUMIRO_RES_DIR).parent_path().string();
    sumiro::Player player({resourceRoot, data});
    if (!player.isLaunched()) {
        std::cerr << "sumiro: the game did not launch\n";
        return 1;
    }
    sumiro::ReplyWriter writer(std::cout, arguments.json);
    sumiro::Console console(player, writer);
    return arguments.script.empty() ? console.run(std::cin, false) : console.run(script, true);
}

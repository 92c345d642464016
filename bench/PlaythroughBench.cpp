// The whole game by taps (tests/scripts/playthrough.txt) from a fresh install through the escape
// and back to the title: game time played per second of wall time. Once through the console player
// in this process, with the saves and flushes to the disk it made; and once through the player
// process as a person runs it, with its peak resident memory. The writable folder is on the disk or
// in memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CommandParser.h"
#include "Player.h"
#include "PlayerProcess.h"
#include "TimedRuns.h"
#include "ember/FileStats.h"
#include "ember/Stage.h"

namespace {

constexpr const char* kScript = SUMIRO_SCRIPTS_DIR "/playthrough.txt";

std::string scriptText() {
    std::ifstream in(kScript);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> scriptLines() {
    std::istringstream in(scriptText());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string packRoot() {
    return std::filesystem::path(SUMIRO_RES_DIR).parent_path().string();
}

// Runs every line; "" or the first line that failed.
std::string runScript(sumiro::Player& player, const std::vector<std::string>& lines) {
    const sumiro::CommandParser parser(sumiro::Player::commands());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        const auto parsed = parser.parse(lines[i], number);
        using Kind = sumiro::CommandParser::Result::Kind;
        if (parsed.kind == Kind::Blank) continue;
        if (parsed.kind == Kind::Error) return "line " + std::to_string(number) + ": " + parsed.error;
        const sumiro::Reply reply = player.run(parsed.command);
        if (!reply.ok) return "line " + std::to_string(number) + ": " + reply.message;
    }
    return "";
}

// The whole game through the player in this process, from its launch on a fresh install: "" or
// what failed, and the game seconds played.
std::string playInProcess(BenchGame& session, const std::vector<std::string>& lines, double& played) {
    BenchGame::useDataManager();
    sumiro::Player player({packRoot(), session.folder().path()});
    if (!player.isLaunched()) return "the game did not launch";
    const std::string failed = runScript(player, lines);
    const auto* stage = ember::Stage::getInstance();
    played = static_cast<double>(stage->getFrameCount()) * stage->getAnimationInterval();
    return failed;
}

void wholeGameScript(benchmark::State& state, BenchFolder::Medium medium) {
    const std::vector<std::string> lines = scriptLines();
    double played = 0;
    double wallSeconds = 0;
    ember::FileStats::Counts made;
    const auto prepare = [&](BenchGame& session) {
        state.SetLabel(session.folder().where());
        return lines.empty() ? std::string("the playthrough script cannot be read") : std::string();
    };
    const auto play = [&](BenchGame& session) {
        const auto start = std::chrono::steady_clock::now();
        const ember::FileStats::Counts before = ember::FileStats::get();
        double seconds = 0;
        const std::string failed = playInProcess(session, lines, seconds);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        played += seconds;
        wallSeconds += spent.count();
        made.saves += ember::FileStats::get().saves - before.saves;
        made.syncs += ember::FileStats::get().syncs - before.syncs;
        return failed;
    };
    timedRuns(state, medium, BenchGame::Install::FRESH, prepare, play);
    const auto runs = static_cast<double>(state.iterations());
    state.counters["game_s"] = played / runs;
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? played / wallSeconds : 0;
    state.counters["saves"] = static_cast<double>(made.saves) / runs;
    state.counters["syncs"] = static_cast<double>(made.syncs) / runs;
}
BENCHMARK_CAPTURE(wholeGameScript, disk, BenchFolder::Medium::DISK)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(9);
BENCHMARK_CAPTURE(wholeGameScript, memory, BenchFolder::Medium::MEMORY)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(9);

// The game time the script plays, the same in every run: played once in this process; 0 when the
// script fails.
double scriptGameSeconds() {
    static const double seconds = [] {
        const BenchFolder folder(BenchFolder::Medium::MEMORY);
        BenchGame session(folder, BenchGame::Install::FRESH);
        double played = 0;
        return playInProcess(session, scriptLines(), played).empty() ? played : 0.0;
    }();
    return seconds;
}

// How the player gets the script: named with --script, or piped to its standard input.
enum class Feed { SCRIPT, PIPE };

// The README's way: `sumiro --fresh --data DIR --script FILE`, or the commands piped in. Counters:
// x_real (game time per wall time: the median of the runs, with x_real_min and x_real_max), game_s
// and peak_rss_mib (the largest of the runs).
void wholeGameProcess(benchmark::State& state, BenchFolder::Medium medium, Feed feed) {
    const double played = scriptGameSeconds();
    if (played <= 0) {
        state.SkipWithError("the playthrough script fails in this process");
        return;
    }
    const BenchFolder folder(medium);
    state.SetLabel(folder.where());
    std::vector<std::string> arguments{"--fresh", "--data", folder.path() + "data"};
    std::optional<std::string> input;
    if (feed == Feed::SCRIPT) {
        arguments.insert(arguments.end(), {"--script", kScript});
    } else {
        input = scriptText();
    }
    std::vector<double> realTimes;
    double peakMiB = 0;
    for (auto _ : state) {
        const PlayerProcess::Outcome outcome = PlayerProcess::run(arguments, input);
        if (!outcome.failure.empty() || outcome.exitCode != 0) {
            const std::string why = outcome.failure.empty()
                                        ? "the player exited with " + std::to_string(outcome.exitCode)
                                        : outcome.failure;
            state.SkipWithError(why.c_str());
            return;
        }
        realTimes.push_back(played / outcome.wallSeconds);
        peakMiB = std::max(peakMiB, outcome.peakMiB);
    }
    std::sort(realTimes.begin(), realTimes.end());
    state.counters["x_real"] = realTimes[realTimes.size() / 2];
    state.counters["x_real_min"] = realTimes.front();
    state.counters["x_real_max"] = realTimes.back();
    state.counters["game_s"] = played;
    state.counters["peak_rss_mib"] = peakMiB;
}
BENCHMARK_CAPTURE(wholeGameProcess, script_disk, BenchFolder::Medium::DISK, Feed::SCRIPT)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(9);
BENCHMARK_CAPTURE(wholeGameProcess, script_memory, BenchFolder::Medium::MEMORY, Feed::SCRIPT)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(9);
BENCHMARK_CAPTURE(wholeGameProcess, pipe_memory, BenchFolder::Medium::MEMORY, Feed::PIPE)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(9);

}  // namespace

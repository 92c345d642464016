// The whole game by taps (tests/scripts/playthrough.txt) through the console player, from a fresh
// install through the escape and back to the title: game time played per second of wall time, with
// the saves and flushes to the disk it made, once in a folder on the disk and once in memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommandParser.h"
#include "Player.h"
#include "TimedRuns.h"
#include "ember/FileStats.h"
#include "ember/Stage.h"

namespace {

std::vector<std::string> scriptLines() {
    std::ifstream in(SUMIRO_SCRIPTS_DIR "/playthrough.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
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

void wholeGameScript(benchmark::State& state, BenchFolder::Medium medium) {
    const std::vector<std::string> lines = scriptLines();
    const std::string packRoot = std::filesystem::path(SUMIRO_RES_DIR).parent_path().string();
    double gameSeconds = 0;
    double wallSeconds = 0;
    ember::FileStats::Counts made;
    const auto prepare = [&](BenchGame& session) {
        state.SetLabel(session.folder().where());
        return lines.empty() ? std::string("the playthrough script cannot be read") : std::string();
    };
    const auto play = [&](BenchGame& session) {
        const auto start = std::chrono::steady_clock::now();
        const ember::FileStats::Counts before = ember::FileStats::get();
        sumiro::Player player({packRoot, session.folder().path()});
        if (!player.isLaunched()) return std::string("the game did not launch");
        const std::string failed = runScript(player, lines);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        auto* stage = ember::Stage::getInstance();
        gameSeconds += static_cast<double>(stage->getFrameCount()) * stage->getAnimationInterval();
        wallSeconds += spent.count();
        made.saves += ember::FileStats::get().saves - before.saves;
        made.syncs += ember::FileStats::get().syncs - before.syncs;
        return failed;
    };
    timedRuns(state, medium, prepare, play);
    const auto runs = static_cast<double>(state.iterations());
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["saves"] = static_cast<double>(made.saves) / runs;
    state.counters["syncs"] = static_cast<double>(made.syncs) / runs;
}
BENCHMARK_CAPTURE(wholeGameScript, disk, BenchFolder::Medium::DISK)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(wholeGameScript, memory, BenchFolder::Medium::MEMORY)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

/*
 * Runs short command lists through a console on a launched player and checks the exit status, the
 * answers gathered in out and the failure lines gathered in errors. Each run makes a new writer
 * and console, so line numbers start again at 1, while the player, out and errors carry over
 * between the runs of one test. Two stream buffers play the ends of a pipe and show which answers
 * had been flushed when the reader asked for more input. Log lines are followed too, either into
 * the answers or to a stream of their own.
 */
#include "Console.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <filesystem>
#include <istream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "GameLog.h"
#include "InputFile.h"
#include "LineReader.h"
#include "Player.h"
#include "PlayerFixture.h"
#include "ReplyWriter.h"
#include "ember/Log.h"

namespace sumiro::test {
namespace {

/// Output that reaches its reader only when flushed: what a driver on the other end of a pipe sees.
class Delivered : public std::stringbuf {
public:
    /// What each flush handed over, when it handed over anything.
    std::vector<std::string> batches;
    /// Everything handed over so far.
    std::string delivered;

protected:
    // A flush of the stream ends up here. Emptying the buffer afterwards makes each batch hold
    // just what is new, and a flush with nothing to hand over adds no batch.
    int sync() override {
        if (!str().empty()) batches.push_back(str());
        delivered += str();
        str("");
        return 0;
    }
};

/// Input that hands over one line at each read, as a pipe from a driver does, and notes what the
/// driver had been given whenever the reader has to wait.
class OneLineAtATime : public std::streambuf {
public:
    // Keeps a reference to the output, which must outlive this buffer.
    OneLineAtATime(std::vector<std::string> lines, const Delivered& out)
        : lines_(std::move(lines)), out_(out) {}
    /// What had been delivered at each wait.
    std::vector<std::string> seenAtWait;

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        // Noted before the end of input is reported too, so three lines give four notes when the
        // reader stops at the first end.
        seenAtWait.push_back(out_.delivered);
        if (next_ == lines_.size()) return traits_type::eof();
        // The read pointers set below point into this string, so it is a member and stays
        // unchanged until the whole line is consumed.
        current_ = lines_[next_++] + "\n";
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::string current_;
    const Delivered& out_;
};

// Text of an earlier run stays in out until a test empties it, so a second run's answers can be
// mistaken for the first's.
class ConsoleTest : public PlayerFixture {
protected:
    /// Runs the lines as a script named "test.txt" (stopping at its first failure) or as a person
    /// types them; returns the exit status and leaves the answers in out.
    int run(const std::string& lines, bool script, bool json = false, GameLog* replyLog = nullptr) {
        Console::Input input;
        // The name goes in front of failures in errors; without one, as at a terminal, nothing is
        // written there.
        input.name = script ? "test.txt" : "";
        input.stopAtFailure = script;
        std::istringstream in(lines);
        return runWith(in, input, json, replyLog);
    }
    int runWith(std::istream& in, const Console::Input& input, bool json = false,
                GameLog* replyLog = nullptr) {
        ReplyWriter writer(out, json);
        Console console(*player, writer, replyLog, errors);
        return console.run(in, input);
    }
    /// The answers as JSON objects, one a line.
    std::vector<Json> answers() const {
        std::istringstream lines(out.str());
        std::vector<Json> objects;
        for (std::string line; std::getline(lines, line);)
            objects.push_back(Json::parse(line));
        return objects;
    }
    bool printed(const std::string& text) const { return out.str().find(text) != std::string::npos; }

    const LogLines logs;  // the launch logs its search folders
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(ConsoleTest, TheLaunchScriptPasses) {
    EXPECT_EQ(run("look\nexpect scene title\nwait 1\n", true), 0) << out.str();
    EXPECT_TRUE(printed("scene title (TitleScene)"));
    // One second is 60 frames.
    EXPECT_TRUE(printed("waited 60 frames"));
}

TEST_F(ConsoleTest, AScriptStopsAtItsFirstFailureAndNamesTheLine) {
    EXPECT_EQ(run("look\n\n# the title runs\nexpect scene game\nwait 1\n", true), 1);
    EXPECT_TRUE(printed("line 4: expect: expected scene game, the scene is title\n")) << out.str();
    EXPECT_FALSE(printed("waited")) << "a line after the failure ran";
    EXPECT_EQ(errors.str(), "test.txt:4: expect: expected scene game, the scene is title\n");
}

TEST_F(ConsoleTest, UnknownCommandsAndBadArgumentsNameTheLine) {
    EXPECT_EQ(run("wait 0\nfly away\n", true), 1);
    EXPECT_TRUE(printed("line 2: unknown command 'fly' (help lists the commands)\n")) << out.str();
    out.str("");
    EXPECT_EQ(run("wait later\n", true), 1);
    EXPECT_TRUE(printed("line 1: wait: SECONDS must be a number of seconds from 0 to 86400, got 'later'"))
        << out.str();
    out.str("");
    // This line parses well and fails when it runs, yet its answer names the line in the same way.
    EXPECT_EQ(run("tap nowhere\n", true), 1);
    EXPECT_TRUE(printed("line 1: tap: no node 'nowhere' on screen\n")) << out.str();
}

TEST_F(ConsoleTest, ATerminalGoesOnAfterAFailureUntilQuit) {
    EXPECT_EQ(run("fly\nexpect scene game\nquit\nlook\n", false), 1) << "a failure passed";
    EXPECT_TRUE(printed("line 1: unknown command 'fly'"));
    EXPECT_TRUE(printed("line 2: expect: expected scene game"));
    EXPECT_TRUE(printed("bye\n"));
    EXPECT_FALSE(printed("TitleScene")) << "a line after quit ran";
    EXPECT_EQ(errors.str(), "") << "a person at a terminal sees each failure once";
}

TEST_F(ConsoleTest, KeepingGoingAnswersEveryFailureAndFailsAtTheEnd) {
    // Named but not told to stop at a failure: it reads on to the end and still repeats each
    // failure in errors.
    Console::Input input;
    input.name = "-";
    std::istringstream in("wait later\nexpect scene game\nwait 0\n");
    EXPECT_EQ(runWith(in, input), 1);
    EXPECT_TRUE(printed("waited 0 frames")) << out.str();
    EXPECT_EQ(
        errors.str(),
        "-:1: wait: SECONDS must be a number of seconds from 0 to 86400, got 'later' (usage: wait SECONDS)\n"
        "-:2: expect: expected scene game, the scene is title\n");
    std::istringstream passing("wait 0.05");  // a last line without its line break
    // The failures of the run before do not count against this one, which has a console of its
    // own.
    EXPECT_EQ(runWith(passing, input), 0);
    EXPECT_TRUE(printed("waited 3 frames")) << "the last line was lost";
}

TEST_F(ConsoleTest, ALineLongerThanTheBoundFailsAndTheNextLineIsRead) {
    Console::Input input;
    input.name = "long.txt";
    // Ten bytes over the limit, with good lines on both sides: the rest of the long line must be
    // skipped up to its line break, and it counts as one line.
    std::istringstream in("wait 0\n" + std::string(LineReader::MAX_LINE + 10, 'x') + "\nwait 0.05\n");
    EXPECT_EQ(runWith(in, input), 1);
    EXPECT_TRUE(printed("line 2: the line is longer than 1048576 bytes\n")) << out.str().substr(0, 200);
    EXPECT_TRUE(printed("waited 3 frames")) << "the line after it was lost";
    EXPECT_FALSE(printed("unknown command")) << "the rest of the long line was read as a line";
    EXPECT_EQ(errors.str(), "long.txt:2: the line is longer than 1048576 bytes\n");
}

TEST_F(ConsoleTest, AnInputThatCannotBeReadFailsInsteadOfEnding) {
    // Opening a folder for reading succeeds and the first read from it fails, so the error arises
    // while the console is reading and must not pass for the end of input.
    InputFile folder(::open(SUMIRO_RES_DIR, O_RDONLY | O_CLOEXEC), true);
    ASSERT_TRUE(folder.isOpen());
    std::istream in(&folder);
    Console::Input input;
    input.name = "-";
    EXPECT_EQ(runWith(in, input), 1);
    EXPECT_NE(errors.str().find("sumiro: cannot read -: Is a directory\n"), std::string::npos)
        << errors.str();
}

TEST_F(ConsoleTest, AnswersAreFlushedForADriverAfterEachAndForAScriptBeforeItWaits) {
    const std::string lines = "wait 0\nfly\nwait 0\n";
    const std::string answers =
        "waited 0 frames\nline 2: unknown command 'fly' (help lists the commands)\nwaited 0 frames\n";
    Delivered delivered;
    // The string stream's own rdbuf hides the one that swaps buffers, hence the qualified call.
    // From here on out.str() no longer sees the answers, so the checks read delivered instead.
    out.std::ios::rdbuf(&delivered);
    Console::Input input;
    // A script whose lines are all at hand: its answers go out together, at the end.
    input.flushEach = false;
    std::istringstream script(lines);
    runWith(script, input);
    EXPECT_EQ(delivered.batches, std::vector<std::string>{answers});

    // Commands from a driver: each answer goes out before the next command runs.
    delivered.batches.clear();
    input.flushEach = true;
    std::istringstream driver(lines);
    runWith(driver, input);
    // One batch for each answer; a final flush with nothing left would not be counted.
    EXPECT_EQ(delivered.batches.size(), 3u) << answers;

    // A script through a pipe: what is answered goes out before the run waits for more.
    delivered.batches.clear();
    delivered.delivered.clear();
    input.flushEach = false;
    OneLineAtATime pipe({"wait 0", "fly", "wait 0"}, delivered);
    std::istream piped(&pipe);
    runWith(piped, input);
    // One wait before each of the three lines and one that meets the end. The second wait has seen
    // the first answer, and the last has seen all three.
    ASSERT_EQ(pipe.seenAtWait.size(), 4u);
    EXPECT_EQ(pipe.seenAtWait[1], "waited 0 frames\n");
    EXPECT_EQ(pipe.seenAtWait[3], answers);
    // Puts back the stream's own buffer, because delivered ends with this test while out lives on
    // in the fixture.
    out.std::ios::rdbuf(out.rdbuf());
}

TEST_F(ConsoleTest, JsonAnswersAreOneObjectALine) {
    // "fly" matches no command, so its name is empty, while "hold" is known and is named although
    // its -1 is refused.
    EXPECT_EQ(run("look\nexpect scene game\nfly\nhelp wait\nhold fade -1\n", false, true), 1);
    // The local variable hides the method of the same name, so the call needs this.
    const std::vector<Json> answers = this->answers();
    ASSERT_EQ(answers.size(), 5u) << out.str();
    EXPECT_EQ(answers[0]["line"], 1);
    EXPECT_EQ(answers[0]["command"], "look");
    EXPECT_EQ(answers[0]["ok"], true);
    EXPECT_EQ(answers[0]["tree"]["kind"], "scene");
    EXPECT_EQ(answers[1]["ok"], false);
    EXPECT_EQ(answers[1]["error"], "expected scene game, the scene is title");
    EXPECT_EQ(answers[2]["line"], 3);
    EXPECT_EQ(answers[2]["command"], "");
    EXPECT_EQ(answers[3]["commands"][0]["usage"], "wait SECONDS");
    EXPECT_EQ(answers[4]["command"], "hold") << "bad arguments hide the command";
    EXPECT_EQ(answers[4]["ok"], false);
}

TEST_F(ConsoleTest, TheGamesLogGoesIntoTheAnswerOfTheCommandThatCausedIt) {
    std::ostringstream elsewhere;
    GameLog log(elsewhere, false);
    // executeCpp logs its text. With the log handed to the run, the lines land in the answer of
    // their command and the stream given to the log stays empty.
    EXPECT_EQ(run("wait 0.05\njni executeCpp first\nlook\njni executeCpp second\n", true, true, &log), 0);
    const std::vector<Json> answers = this->answers();
    ASSERT_EQ(answers.size(), 4u) << out.str();
    EXPECT_FALSE(answers[0].contains("log"));
    // The wait of 0.05 seconds ran 3 frames, and the later commands ran none, so the line carries
    // frame 3.
    EXPECT_EQ(answers[1]["log"], Json::parse(R"([{"frame": 3, "text": "first"}])"));
    EXPECT_FALSE(answers[2].contains("log"));
    EXPECT_EQ(answers[3]["log"][0]["text"], "second");
    EXPECT_EQ(elsewhere.str(), "");

    // The run is over, so no answer is there to take the line and it goes to the log's stream.
    ember::log("between commands");
    EXPECT_EQ(elsewhere.str(), "log: frame 3: between commands\n");
}

TEST_F(ConsoleTest, InTextTheGamesLogIsWrittenAtOnceWithItsFrameUnlessQuiet) {
    for (const bool quiet : {false, true}) {
        std::ostringstream written;
        GameLog log(written, quiet);
        // No log is handed to the run here, so the line goes straight to the stream. No frame has
        // been run yet in either pass, which gives frame 0.
        EXPECT_EQ(run("jni executeCpp hello\n", true), 0);
        EXPECT_EQ(written.str(), quiet ? "" : "log: frame 0: hello\n");
    }
    // Both passes add to the same out, so the answer appears twice.
    EXPECT_EQ(out.str(), "executeCpp called\nexecuteCpp called\n") << "log lines among the answers";
}

}  // namespace
}  // namespace sumiro::test

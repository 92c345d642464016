#include "Console.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "GameLog.h"
#include "Player.h"
#include "ReplyWriter.h"
#include "ember/Log.h"

namespace sumiro::test {
namespace {

class ConsoleTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::filesystem::create_directories(writable());
        player = std::make_unique<Player>(Player::Options{packRoot(), writable().string() + "/"});
        ASSERT_TRUE(player->isLaunched());
    }
    void TearDown() override {
        player.reset();
        GameFixture::TearDown();
    }

    /// Runs the lines; returns the exit status and leaves the answers in out.
    int run(const std::string& lines, bool script, bool json = false, GameLog* replyLog = nullptr) {
        std::istringstream in(lines);
        ReplyWriter writer(out, json);
        Console console(*player, writer, replyLog);
        return console.run(in, script);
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
    std::unique_ptr<Player> player;
    std::ostringstream out;
};

TEST_F(ConsoleTest, TheLaunchScriptPasses) {
    EXPECT_EQ(run("look\nexpect scene title\nwait 1\n", true), 0) << out.str();
    EXPECT_TRUE(printed("scene title (TitleScene)"));
    EXPECT_TRUE(printed("waited 60 frames"));
}

TEST_F(ConsoleTest, AScriptStopsAtItsFirstFailureAndNamesTheLine) {
    EXPECT_EQ(run("look\n\n# the title runs\nexpect scene game\nwait 1\n", true), 1);
    EXPECT_TRUE(printed("line 4: expect: expected scene game, the scene is title\n")) << out.str();
    EXPECT_FALSE(printed("waited")) << "a line after the failure ran";
}

TEST_F(ConsoleTest, UnknownCommandsAndBadArgumentsNameTheLine) {
    EXPECT_EQ(run("wait 0\nfly away\n", true), 1);
    EXPECT_TRUE(printed("line 2: unknown command 'fly' (help lists the commands)\n")) << out.str();
    out.str("");
    EXPECT_EQ(run("wait later\n", true), 1);
    EXPECT_TRUE(printed("line 1: wait: SECONDS must be a number of seconds from 0 to 86400, got 'later'"))
        << out.str();
    out.str("");
    EXPECT_EQ(run("tap nowhere\n", true), 1);
    EXPECT_TRUE(printed("line 1: tap: no node 'nowhere' on screen\n")) << out.str();
}

TEST_F(ConsoleTest, ATerminalGoesOnAfterAFailureUntilQuit) {
    EXPECT_EQ(run("fly\nexpect scene game\nquit\nlook\n", false), 0);
    EXPECT_TRUE(printed("line 1: unknown command 'fly'"));
    EXPECT_TRUE(printed("line 2: expect: expected scene game"));
    EXPECT_TRUE(printed("bye\n"));
    EXPECT_FALSE(printed("TitleScene")) << "a line after quit ran";
}

TEST_F(ConsoleTest, JsonAnswersAreOneObjectALine) {
    EXPECT_EQ(run("look\nexpect scene game\nfly\nhelp wait\n", false, true), 0);
    const std::vector<Json> answers = this->answers();
    ASSERT_EQ(answers.size(), 4u) << out.str();
    EXPECT_EQ(answers[0]["line"], 1);
    EXPECT_EQ(answers[0]["command"], "look");
    EXPECT_EQ(answers[0]["ok"], true);
    EXPECT_EQ(answers[0]["tree"]["kind"], "scene");
    EXPECT_EQ(answers[1]["ok"], false);
    EXPECT_EQ(answers[1]["error"], "expected scene game, the scene is title");
    EXPECT_EQ(answers[2]["line"], 3);
    EXPECT_EQ(answers[2]["command"], "");
    EXPECT_EQ(answers[3]["commands"][0]["usage"], "wait SECONDS");
}

TEST_F(ConsoleTest, TheGamesLogGoesIntoTheAnswerOfTheCommandThatCausedIt) {
    std::ostringstream elsewhere;
    GameLog log(elsewhere, false);
    EXPECT_EQ(run("wait 0.05\njni executeCpp first\nlook\njni executeCpp second\n", true, true, &log), 0);
    const std::vector<Json> answers = this->answers();
    ASSERT_EQ(answers.size(), 4u) << out.str();
    EXPECT_FALSE(answers[0].contains("log"));
    EXPECT_EQ(answers[1]["log"], Json::parse(R"([{"frame": 3, "text": "first"}])"));
    EXPECT_FALSE(answers[2].contains("log"));
    EXPECT_EQ(answers[3]["log"][0]["text"], "second");
    EXPECT_EQ(elsewhere.str(), "");

    ember::log("between commands");
    EXPECT_EQ(elsewhere.str(), "log: frame 3: between commands\n");
}

TEST_F(ConsoleTest, InTextTheGamesLogIsWrittenAtOnceWithItsFrameUnlessQuiet) {
    for (const bool quiet : {false, true}) {
        std::ostringstream written;
        GameLog log(written, quiet);
        EXPECT_EQ(run("jni executeCpp hello\n", true), 0);
        EXPECT_EQ(written.str(), quiet ? "" : "log: frame 0: hello\n");
    }
    EXPECT_EQ(out.str(), "executeCpp called\nexecuteCpp called\n") << "log lines among the answers";
}

}  // namespace
}  // namespace sumiro::test

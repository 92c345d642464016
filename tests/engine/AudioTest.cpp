/*
 * Checks the engine's audio state and its record of commands, without listening to any sound.
 * Commands change the state, and each adds an entry that holds its arguments, the stage's frame
 * and time, and the state after it. Audio and Stage are shared singletons, so the fixture resets
 * both around every test. Frame numbers in the record depend on that, because they count from the
 * stage's reset.
 */
#include "ember/Audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EngineIoFixture.h"
#include "LogLines.h"
#include "ember/Stage.h"

namespace ember {
namespace {

class AudioTest : public ::testing::Test {
protected:
    // Resetting before as well as after keeps a test independent of whatever ran earlier in the
    // same process.
    void SetUp() override {
        Stage::getInstance()->reset();
        audio_->reset();
    }
    void TearDown() override {
        audio_->reset();
        Stage::getInstance()->reset();
    }

    Audio* audio_ = Audio::getInstance();
};

TEST_F(AudioTest, VolumesAreClampedAndTheRequestIsRecorded) {
    struct Case {
        float requested;
        float stored;
    };
    // Values outside 0 to 1 move to the nearer end, so -0.03 becomes 0 and 1.7 becomes 1. NAN has
    // no nearer end and has to become 0.
    const Case cases[] = {{-0.03f, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {1.7f, 1}, {NAN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        audio_->setBackgroundMusicVolume(c.requested);
        audio_->setEffectsVolume(c.requested);
        EXPECT_EQ(audio_->getBackgroundMusicVolume(), c.stored);
        EXPECT_EQ(audio_->getEffectsVolume(), c.stored);
        const auto& calls = audio_->getCalls();
        // The record grows over the rounds, as nothing is reset between them, so only its last
        // entry belongs to this case.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.back().command, "setEffectsVolume");
        // The entry keeps the volume as requested, while its state holds the clamped one. NAN
        // never equals itself, so that case is let through here and judged by the stored volume.
        EXPECT_TRUE(calls.back().volume == c.requested || std::isnan(c.requested));
        EXPECT_EQ(calls.back().state.effectsVolume, c.stored);
    }
}

TEST_F(AudioTest, MusicPlaysUntilStoppedOrEnded) {
    struct Step {
        void (*command)(Audio*);
        std::string music;
        bool playing, looping, paused;
    };
    // One continuous run: each step starts from the state the previous one left, so the order
    // matters. Pausing keeps the track's name and may be repeated, ending or stopping clears it,
    // and a new track replaces the old one without a stop.
    const Step steps[] = {
        {[](Audio* a) { a->playBackgroundMusic("stageclear.mp3", false); }, "stageclear.mp3", true, false,
         false},
        {[](Audio*) { Stage::getInstance()->advance(600); }, "stageclear.mp3", true, false, false},  // no end
        {[](Audio* a) { a->pauseBackgroundMusic(); }, "stageclear.mp3", false, false, true},
        {[](Audio* a) { a->pauseBackgroundMusic(); }, "stageclear.mp3", false, false, true},
        {[](Audio* a) { a->resumeBackgroundMusic(); }, "stageclear.mp3", true, false, false},
        {[](Audio* a) { a->endMusic(); }, "", false, false, false},
        {[](Audio* a) { a->resumeBackgroundMusic(); }, "", false, false, false},  // nothing to resume
        {[](Audio* a) { a->playBackgroundMusic("bgm_title.mp3", true); }, "bgm_title.mp3", true, true, false},
        {[](Audio* a) { a->playBackgroundMusic("bgm_game.mp3", true); }, "bgm_game.mp3", true, true, false},
        {[](Audio* a) { a->stopBackgroundMusic(); }, "", false, false, false},
    };
    int index = 0;
    for (const Step& step : steps) {
        // The step number is the only thing that identifies a failing entry, as the steps have no
        // names.
        SCOPED_TRACE(index++);
        step.command(audio_);
        const Audio::State& state = audio_->getState();
        EXPECT_EQ(state.music, step.music);
        EXPECT_EQ(audio_->isBackgroundMusicPlaying(), step.playing);
        EXPECT_EQ(state.looping, step.looping);
        EXPECT_EQ(state.paused, step.paused);
    }
}

TEST_F(AudioTest, EveryCommandIsRecordedWithTheFrameTimeAndState) {
    Stage* stage = Stage::getInstance();
    audio_->preloadBackgroundMusic("bgm_title.mp3");
    stage->stepFrames(30);
    // Taken before the commands, in the same frame, so it can be compared exactly with the time
    // stored in their entries.
    const double timeAt30 = stage->getTime();
    audio_->setBackgroundMusicVolume(0.5f);
    audio_->playBackgroundMusic("bgm_title.mp3", true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());  // queries are not recorded
    stage->stepFrames(12);
    const unsigned first = audio_->playEffect("yes.mp3", false, 1.0f, 0.0f, 0.5f);
    const unsigned second = audio_->playEffect("no.mp3");
    audio_->stopBackgroundMusic();

    const auto& calls = audio_->getCalls();
    // Six entries for six commands; the preload counts, the query does not. The test must stop
    // here on a mismatch, since the checks below use fixed positions.
    ASSERT_EQ(calls.size(), 6u);
    // Frames count from the reset: 30 steps, then 12 more, give 42. Commands given between two
    // steps share a frame and keep their order.
    const std::pair<std::string, std::uint64_t> expected[] = {
        {"preloadBackgroundMusic", 0},
        {"setBackgroundMusicVolume", 30},
        {"playBackgroundMusic", 30},
        {"playEffect", 42},
        {"playEffect", 42},
        {"stopBackgroundMusic", 42},
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].command, expected[i].first);
        EXPECT_EQ(calls[i].frame, expected[i].second);
    }
    EXPECT_EQ(calls[2].time, timeAt30);
    EXPECT_NEAR(timeAt30, 0.5, 1e-6);
    EXPECT_EQ(calls[2].file, "bgm_title.mp3");
    EXPECT_TRUE(calls[2].loop);
    // The volume was set by the command before, so this shows that an entry holds the whole state
    // and not only what its own command changed.
    EXPECT_EQ(calls[2].state.musicVolume, 0.5f);
    EXPECT_TRUE(calls[2].state.playing);
    EXPECT_EQ(calls[3].file, "yes.mp3");
    EXPECT_EQ(calls[3].gain, 0.5f);
    EXPECT_EQ(calls[3].effectId, first);
    // Effect numbers rise by one per effect played, which lets two effects in the same frame be
    // told apart.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(calls[5].file, "bgm_title.mp3");  // the track that stopped
    EXPECT_FALSE(calls[5].state.playing);
}

TEST_F(AudioTest, FilesThePackLacksAreReportedOnceWhenAskedFor) {
    test::ScratchFolder scratch;
    // Points the file lookup at a fixture folder that has a.txt but none of the requested sounds.
    test::useFixtureRoot("files", scratch);
    sumiro::test::LogLines log;
    audio_->playEffect("missing.mp3");  // reporting is off by default
    EXPECT_TRUE(log.lines().empty());

    // The request made while reporting was off must not use up the single report for that file.
    audio_->setReportMissingFiles(true);
    audio_->playEffect("missing.mp3");
    audio_->playBackgroundMusic("missing.mp3");
    audio_->preloadBackgroundMusic("a.txt");
    audio_->preloadEffect("gone.mp3");
    EXPECT_EQ(log.count({"Audio", "missing.mp3"}), 1u);
    EXPECT_EQ(log.count({"Audio", "gone.mp3"}), 1u);
    // missing.mp3 is asked for as an effect and as music but gives one line, gone.mp3 gives
    // another, and a.txt exists and gives none.
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace ember

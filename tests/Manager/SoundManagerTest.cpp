/*
 * Checks the table of sound files and the calls that the sound manager makes on the audio player.
 * The table tests need no running game; the others use a fixture that supplies a current scene
 * layer, stored volumes and a player that records its calls. A requested volume is a factor that
 * the manager multiplies by a stored percentage, while fades, track changes and delayed effects
 * run on the current layer as the stage advances. The tests compare the recorded calls, their
 * times and the player's state, so they clear or reset the player where earlier calls would spoil
 * a count.
 */
#include "Manager/SoundManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "GameFixture.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "Screens/Scene.h"
#include "ember/Audio.h"
#include "ember/Create.h"
#include "ember/RefPtr.h"
#include "ember/Scene.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::GameFixture;
using sumiro::test::LogLines;

using Files = SoundManager::fileName;

// True for char[N], false for const char[N] and for any pointer. The bound is stripped first so
// that the constness of the element is what gets tested.
template <class T>
constexpr bool isModifiableArray = std::is_array_v<T> && !std::is_const_v<std::remove_extent_t<T>>;

// The music calls take a char*, so the tracks are arrays that decay to one.
static_assert(isModifiableArray<decltype(Files::BGM_GAME)>);
static_assert(isModifiableArray<decltype(Files::BGM_GINGER)>);
static_assert(isModifiableArray<decltype(Files::BGM_TITLE)>);
static_assert(isModifiableArray<decltype(Files::BGM_MAGURO)>);
static_assert(isModifiableArray<decltype(Files::BGM_STAGE_CLEAR)>);
static_assert(isModifiableArray<decltype(Files::CLAP)>);
static_assert(isModifiableArray<decltype(Files::GULL)>);
static_assert(isModifiableArray<decltype(Files::BGM_MINI_GAME_1)>);
static_assert(isModifiableArray<decltype(Files::BGM_MINI_GAME_2)>);
// Effects are fixed pointers to constant text. decltype of the bare name gives the declared type,
// so the outer const has to match as well.
static_assert(std::is_same_v<decltype(Files::YES_BTN), const char* const>);
static_assert(std::is_same_v<decltype(Files::HIGH_C), const char* const>);

TEST(SoundManagerTest, AllFilesMusicFirst) {
    ASSERT_EQ(std::size(Files::ALL), 127u);
    EXPECT_EQ(Files::ALL[0].file, Files::BGM_GAME);
    // Indexes 0 to 8 hold the nine music tracks; the effects begin at index 9.
    EXPECT_STREQ(Files::ALL[8].constant, "BGM_MINI_GAME_2");
    EXPECT_STREQ(Files::ALL[9].constant, "TISSUE");
    // A set drops repeats, so a size equal to the length of the table proves that no constant is
    // listed twice.
    std::set<std::string> constants;
    for (const auto& entry : Files::ALL)
        constants.insert(entry.constant);
    EXPECT_EQ(constants.size(), 127u);
}

TEST(SoundManagerTest, PlayedFileNames) {
    EXPECT_STREQ(Files::BGM_GAME, "bgm_game.mp3");
    EXPECT_STREQ(Files::BGM_STAGE_CLEAR, "stageclear.mp3");
    EXPECT_STREQ(Files::CLAP, "clap.m4a");
    EXPECT_STREQ(Files::YES_BTN, "yes.mp3");
    EXPECT_STREQ(Files::NO_BTN, "no.mp3");
    EXPECT_STREQ(Files::SWITCHNG, "switching.mp3");
    EXPECT_STREQ(Files::SCWREW, "screw.m4a");
    EXPECT_STREQ(Files::TAIKO, "drum-japanese1.mp3");
    EXPECT_STREQ(Files::DOOR_CLOSE_LIGHT, "door_close_light.m4a");
}

// Groups the constants by file and keeps the groups with more than one name. Comparing the whole
// map catches a new shared file as well as a lost one. With 127 constants and three pairs, 124
// different files remain.
TEST(SoundManagerTest, OnlyThreeFilesAreShared) {
    std::map<std::string, std::set<std::string>> byFile;
    for (const auto& entry : Files::ALL)
        byFile[entry.file].insert(entry.constant);
    std::map<std::string, std::set<std::string>> shared;
    for (const auto& [file, constants] : byFile) {
        if (constants.size() > 1) shared[file] = constants;
    }
    const std::map<std::string, std::set<std::string>> expected = {
        {"dog_2.mp3", {"DOG", "DOG_2"}},
        {"stageclear.mp3", {"BGM_STAGE_CLEAR", "STAGE_CLEAR"}},
        {"water.m4a", {"POURING_WATER", "WASHING_SPACE"}},
    };
    EXPECT_EQ(shared, expected);
}

TEST(SoundManagerTest, EveryFileIsMp3OrM4a) {
    for (const auto& entry : Files::ALL) {
        const std::string file = entry.file;
        // Both endings are four characters long. The size check keeps the unsigned subtraction
        // from wrapping round on a shorter name, and a name that is nothing but an ending fails
        // too.
        const std::string extension = file.size() > 4 ? file.substr(file.size() - 4) : "";
        EXPECT_TRUE(extension == ".mp3" || extension == ".m4a") << entry.constant << " " << file;
    }
}

// A running scene layer as the current one, full volumes and a fresh player.
class SoundManagerPlayTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The player is reset before the manager is created, so the preloads made on creation are
        // the first calls on record. CreationPreloadsTheThreeMainTracks relies on this order.
        audio->reset();
        newSceneLayer();
        DataManager::getInstance()->saveBgmVolume(100);
        DataManager::getInstance()->saveSeVolume(100);
        sound = SoundManager::create();
    }

    // Replaces the running scene: the old layer goes, with whatever it still had to run.
    void newSceneLayer() {
        auto* scene = ember::Scene::create();
        auto* layer = ember::createWith<Vantor::Scene>();
        scene->addChild(layer);
        // Set by hand instead of through SceneManager::scene(). The layer, not the scene around
        // it, is what carries the sound manager's delayed work.
        SceneManager::getInstance()->currentScene = layer;
        ember::Stage::getInstance()->replaceScene(scene);
    }

    // Returns copies in the order of the calls, so a result stays as it is when the player records
    // more.
    std::vector<ember::Audio::Call> calls(const std::string& command) const {
        std::vector<ember::Audio::Call> found;
        for (const auto& call : audio->getCalls()) {
            if (call.command == command) found.push_back(call);
        }
        return found;
    }

    // Whether a delayed call ran in the first frame that reaches its delay (a delay of 0 runs in
    // the next frame).
    static bool ranAt(const ember::Audio::Call& call, double delay) {
        // The delay is compared with the recorded time of the call itself. A test that does not
        // begin at time zero has to add its own start time, as the fade test does. The small
        // margin absorbs rounding at both ends.
        return call.time >= delay - 1e-6 && call.time <= delay + ember::Stage::DEFAULT_INTERVAL + 1e-6;
    }

    ember::Audio* audio = ember::Audio::getInstance();
    ember::RefPtr<SoundManager> sound;
};

TEST_F(SoundManagerPlayTest, CreationPreloadsTheThreeMainTracks) {
    const std::vector<std::string> expected = {"stageclear.mp3", "bgm_game.mp3", "bgm_title.mp3"};
    std::vector<std::string> preloaded;
    for (const auto& call : audio->getCalls()) {
        EXPECT_EQ(call.command, "preloadBackgroundMusic");
        preloaded.push_back(call.file);
    }
    EXPECT_EQ(preloaded, expected);
}

TEST_F(SoundManagerPlayTest, PlayScalesByTheMusicPercentAndLoopsAllButTheClearTrack) {
    // An equal text elsewhere counts as the clear track too.
    char clearCopy[] = "stageclear.mp3";
    struct Case {
        char* file;
        float factor;
        int percent;
        float volume;
        bool loop;
    };
    // The expected volume is factor times percent / 100: the title's 0.5 at 60 gives 0.3, and the
    // copy's 1.0 at 50 gives 0.5. The copy has another address than the table's entry, so the
    // clear track must be recognised by its text for looping to stay off.
    const Case cases[] = {
        {Files::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME, 60, 0.3f, true},
        {Files::BGM_GAME, SoundManager::BGM_GAME_VOLUME, 100, 0.3f, true},
        {Files::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME, 100, 1.0f, false},
        {clearCopy, 1.0f, 50, 0.5f, false},
        {Files::BGM_MINI_GAME_2, SoundManager::BGM_MINI_GAME_2_VOLUME, 0, 0.0f,
         true},  // flag without volumes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.percent));
        audio->reset();
        DataManager::getInstance()->saveBgmVolume(c.percent);
        sound->play(c.file, c.factor);
        ASSERT_EQ(audio->getCalls().size(), 3u);
        // The volume is set before playback starts, so the track does not begin at the level of
        // the previous one.
        EXPECT_EQ(audio->getCalls()[0].command, "setBackgroundMusicVolume");
        EXPECT_EQ(audio->getCalls()[1].command, "preloadBackgroundMusic");
        EXPECT_EQ(audio->getCalls()[2].command, "playBackgroundMusic");
        EXPECT_EQ(audio->getState().music, c.file);
        EXPECT_EQ(audio->getState().looping, c.loop);
        EXPECT_FLOAT_EQ(audio->getState().musicVolume, c.volume);
        // The stored default is the factor before scaling: the title at 60 percent plays at 0.3
        // but keeps 0.5 here.
        EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), c.factor);
    }
}

TEST_F(SoundManagerPlayTest, SecondPlayWhilePlayingOnlyStoresTheFactor) {
    sound->play(Files::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    // Clears the record only. Unlike reset(), it leaves the track playing, which is the state the
    // second play() has to meet.
    audio->clearCalls();
    sound->play(Files::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    EXPECT_TRUE(audio->getCalls().empty());
    EXPECT_EQ(audio->getState().music, "bgm_title.mp3");
    EXPECT_FLOAT_EQ(audio->getState().musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), SoundManager::BGM_GAME_VOLUME);
}

// Step i runs at i tenths of the duration and sets the volume to 0.9 - 0.1 * i. With 5 s, step 3
// comes at 1.5 s with 0.6, and step 9 at 4.5 s with 0. The music stops in the frame of that last
// step, a tenth before the full duration.
TEST_F(SoundManagerPlayTest, StopMusicLowersInTenStepsAndStopsAtNineTenths) {
    for (const float duration : {1.0f, 2.0f, 5.0f}) {
        SCOPED_TRACE(duration);
        newSceneLayer();
        audio->reset();
        sound->play(Files::BGM_TITLE, 1.0f);
        // Stage time keeps running from one duration to the next, so the expected times are offset
        // from here.
        const double start = ember::Stage::getInstance()->getTime();
        sound->stopMusic(duration);
        seconds(duration);

        const auto steps = calls("setBackgroundMusicVolume");
        ASSERT_EQ(steps.size(), 11u);  // the start, then ten steps
        for (int i = 0; i < 10; ++i) {
            // Entry 0 is the volume set by play(), which shifts the fade steps by one.
            const auto& step = steps[static_cast<size_t>(i) + 1];
            EXPECT_TRUE(ranAt(step, start + duration * 0.1 * i)) << "step " << i << " at " << step.time;
            EXPECT_NEAR(step.volume, 0.9f - 0.1f * static_cast<float>(i), 1e-5f);
        }
        const auto stops = calls("stopBackgroundMusic");
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_EQ(stops[0].frame, steps.back().frame);
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    }
}

TEST_F(SoundManagerPlayTest, StopMusicWithoutArgumentTakesOneSecond) {
    sound->play(Files::BGM_TITLE, 1.0f);
    sound->stopMusic();
    // A 1 s fade stops the music at 0.9 s: 0.88 s is still before that, and the next 0.02 s
    // reaches it.
    seconds(0.88);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    seconds(0.02);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

// The old track fades for one second and stops at 0.9 s; the new one starts at 1.0 s. The gap
// matters because play() does no more than store the factor while music is still playing. The
// final 0.1 is the new track's factor of 0.2 at 50 percent.
TEST_F(SoundManagerPlayTest, TrackChangeStartsTheNewTrackOneSecondLater) {
    DataManager::getInstance()->saveBgmVolume(50);
    sound->play(Files::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    sound->changeBackGroundMusic(Files::BGM_MINI_GAME_1, SoundManager::BGM_MINI_GAME_1_VOLUME);
    EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), SoundManager::BGM_MINI_GAME_1_VOLUME);
    seconds(1.1);

    const auto stops = calls("stopBackgroundMusic");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_TRUE(ranAt(stops[0], 0.9));
    const auto starts = calls("playBackgroundMusic");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].file, "bgm_game1.mp3");
    EXPECT_TRUE(ranAt(starts[1], 1.0)) << starts[1].time;
    EXPECT_TRUE(starts[1].loop);
    EXPECT_FLOAT_EQ(audio->getState().musicVolume, 0.1f);
}

TEST_F(SoundManagerPlayTest, DelayedWorkDiesWithItsLayer) {
    struct Case {
        const char* name;
        void (*ask)(SoundManager*);
    };
    const Case cases[] = {
        {"fade", [](SoundManager* s) { s->stopMusic(2.0f); }},
        {"track change", [](SoundManager* s) { s->changeBackGroundMusic(Files::BGM_GAME, 0.3f); }},
        {"delayed effect", [](SoundManager* s) { s->soundEffect(Files::YES_BTN, 0.5f, 0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newSceneLayer();
        audio->reset();
        sound->play(Files::BGM_TITLE, 1.0f);
        c.ask(sound.get());
        // At 0.3 s each case still has work to come: the 2 s fade has made its steps at 0 and 0.2
        // s, the track change has not reached its start at 1 s, and the effect waits until 0.5 s.
        seconds(0.3);
        const size_t before = audio->getCalls().size();
        newSceneLayer();
        // Three seconds outlast every pending delay, so any call that survived the layer would
        // raise the count. The music plays on because the stop was lost with the layer.
        seconds(3.0);
        EXPECT_EQ(audio->getCalls().size(), before);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    }
}

TEST_F(SoundManagerPlayTest, EffectsScaleByTheEffectsPercent) {
    struct Case {
        int percent;
        float factor;
        float volume;
    };
    // The same scaling as for music, with the effects percentage: 0.8 at 40 percent gives 0.32.
    for (const Case& c :
         {Case{100, 0.5f, 0.5f}, Case{60, 0.5f, 0.3f}, Case{40, 0.8f, 0.32f}, Case{0, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.percent);
        audio->reset();
        DataManager::getInstance()->saveSeVolume(c.percent);
        sound->soundEffect(Files::NO_BTN, c.factor);
        ASSERT_EQ(audio->getCalls().size(), 2u);
        EXPECT_EQ(audio->getCalls()[0].command, "setEffectsVolume");
        const auto& effect = audio->getCalls()[1];
        EXPECT_EQ(effect.command, "playEffect");
        EXPECT_EQ(effect.file, "no.mp3");
        EXPECT_FALSE(effect.loop);
        EXPECT_FLOAT_EQ(effect.pitch, 1.0f);
        EXPECT_FLOAT_EQ(effect.pan, 0.0f);
        // The gain of the single effect stays at 1; the scaling reaches it through the player's
        // common effects volume. That is why the volume has to be set before the effect plays.
        EXPECT_FLOAT_EQ(effect.gain, 1.0f);
        EXPECT_FLOAT_EQ(effect.state.effectsVolume, c.volume);
    }
}

TEST_F(SoundManagerPlayTest, DelayedEffectPlaysAfterItsDelay) {
    sound->soundEffect(Files::YES_BTN, 0.5f, 1.0f);
    EXPECT_TRUE(calls("playEffect").empty());
    seconds(1.1);
    const auto effects = calls("playEffect");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].file, "yes.mp3");
    EXPECT_TRUE(ranAt(effects[0], 1.0));
    EXPECT_FLOAT_EQ(effects[0].state.effectsVolume, 0.5f);
}

TEST_F(SoundManagerPlayTest, PauseAndResume) {
    sound->play(Files::BGM_TITLE, 0.5f);
    sound->pauseMusic();
    EXPECT_TRUE(audio->getState().paused);
    sound->resumptionMusci();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(SoundManagerPlayTest, BadInputIsLoggedAndIgnored) {
    sound->play(Files::BGM_TITLE, 0.5f);
    audio->clearCalls();
    LogLines log;
    sound->play(nullptr, 0.5f);
    sound->changeBackGroundMusic(nullptr, 0.5f);
    sound->soundEffect(nullptr, 0.5f);
    // The null files above were tried with a layer in place, so their refusal does not come from a
    // missing layer. From here on the files are valid, and what is missing is a layer to schedule
    // on.
    SceneManager::getInstance()->currentScene = nullptr;
    sound->stopMusic();
    sound->soundEffect(Files::YES_BTN, 0.5f, 1.0f);
    sound->changeBackGroundMusic(Files::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    // Runs past the 1 s delay of the effect and of the track change, so a late call would be
    // noticed.
    seconds(2.0);
    EXPECT_TRUE(audio->getCalls().empty());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // The factor follows the track change even when nothing can be scheduled.
    EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), SoundManager::BGM_GAME_VOLUME);
    EXPECT_TRUE(log.contains("without a file"));
    EXPECT_TRUE(log.contains("no scene layer"));
}

}  // namespace

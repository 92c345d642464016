/*
 * Steps the title scene frame by frame and checks on which frame its music, labels and cover take
 * effect, and how one tap leads into the game. A test first prepares records or replacement scene
 * files, then calls launch(), advances with frames() or firstFrames(), and finds widgets through
 * layer() and part(). Tests that launch several times call endRun() between rounds, because the
 * stage, the scene manager and the audio are shared singletons. Expected times are frame numbers
 * at 60 frames a second, so 120 stands for two seconds. The last tests call title operations
 * directly instead of going through the tap.
 */
#include "Screens/TitleScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "App/BaseLayer.h"
#include "App/StandInActivity.h"
#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Data/MessageConstants.h"
#include "GameFixture.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Moment.h"
#include "Screens/FrameLayer.h"
#include "Screens/GameScene.h"
#include "ember/Audio.h"
#include "ember/FileUtils.h"
#include "ember/ImageView.h"
#include "ember/Stage.h"
#include "ember/TextWidget.h"
#include "ember/WeakRef.h"

namespace {

using sumiro::test::firstFrames;
using sumiro::test::GameFixture;
using sumiro::test::LogLines;
using sumiro::test::Moment;

// From a tap on the ready cover: 2 s of white, then the 2-s fade into the game.
constexpr int kWhiteFrames = 120;
constexpr int kSceneFadeFrames = 120;
const ember::Vec2 kNewGameButton(320, 400);
const ember::Vec2 kCentre(320, 568);

// Fresh tables, records and stand-in activity; each test launches when its state is set.
class TitleSceneTest : public GameFixture {
protected:
    // Ends the run as the process would, so the next launch is a first start again.
    void endRun() {
        // The host shuts down before the singletons are reset. SceneManager outlives the run, so
        // its current scene is cleared by hand; otherwise layer() would still hand out the title
        // of the run that just ended.
        host.shutdown();
        ember::Stage::getInstance()->reset();
        SceneManager::getInstance()->currentScene = nullptr;
        ember::Audio::getInstance()->reset();
    }

    // An earlier run ended with the game cleared and saved.
    void clearInAnEarlierRun() {
        // The clear is recorded inside a launched run, which then ends. On return no scene is
        // current, so the caller must call launch() itself before using layer() or part().
        launch();
        ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType::GAME_CLEAR);
        endRun();
    }

    // Serves the text as the scene file, ahead of the pack's own.
    void replaceInPack(const char* fileName, const char* text) {
        // The folder holding the replacement becomes the resource root. Call this before launch(),
        // since the title's file is read while launching.
        const auto root = writable() / "replaced";
        std::filesystem::create_directories(root);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can read it. A second call with the same name overwrites the
        // earlier text.
        std::ofstream(root / fileName) << text;
        auto* files = ember::FileUtils::getInstance();
        files->setResourceRoot(root.string());
        // Every other file must still come from the pack, so its folders are added again behind
        // the new root.
        for (const auto& folder : Constants::SearchPath::LIST)
            files->addSearchPath(sumiro::test::packRoot() + "/" + std::string(folder));
    }

    // Read anew on each call, so it follows a scene change. A pointer kept from an earlier call
    // can therefore be compared with it to see whether the scene was replaced.
    static Vantor::Scene* layer() { return SceneManager::getInstance()->currentScene; }
    // A part of the current title's scene file.
    template <class T = ember::Node>
    static T* part(const char* name) {
        // The nodes loaded from the scene file hang below the layer's first child. The result
        // belongs to the current title and must be looked up again after each launch or scene
        // change.
        return layer()->getChildren().front()->getChildByName<T>(name);
    }
    static ember::ImageView* cover() { return part<ember::ImageView>("fade"); }

    // This sound goes with an accepted tap, so its count tells how many taps the title took.
    static int furinPlayed() { return timesPlayed("furin.mp3"); }
};

TEST_F(TitleSceneTest, TheIntroWaitsForTheFadeOfTheSceneItWasEnteredFrom) {
    struct Case {
        const char* name;
        bool entered;
        // Each number is the first frame on which the matching condition below holds.
        int music, coverFading, labelsShown, coverTouchable;
    };
    // Entering by a fade puts its 120 frames in front of the intro: the labels move from 300 to
    // 420 and the cover from 324 to 444. Music and cover fade need no wait on a first start, but
    // the earliest frame on which they can be seen is 1, not 0.
    const Case cases[] = {
        {"first start", false, 1, 1, 300, 324},
        {"from another scene", true, 120, 120, 420, 444},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch();
        if (c.entered) {
            // One frame is enough for the first title to start its music. The reset that follows
            // removes that call, so the count below can only come from the second title.
            frames(1);
            ember::Audio::getInstance()->reset();  // the first title's music
            SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        }
        // Looked up after the scene change, so that these pointers belong to the title being timed
        // and not to the one being left.
        auto* name = part("name");
        auto* challenge = part("challenge");
        auto* fade = cover();
        const std::vector<Moment> moments = {
            {"music", [] { return audioCalls("playBackgroundMusic", "bgm_title.mp3") > 0; }, c.music},
            {"cover fading", [fade] { return fade->getOpacity() < 255; }, c.coverFading},
            {"labels shown",
             [name, challenge] { return name->getOpacity() == 255 && challenge->getOpacity() == 255; },
             c.labelsShown},
            {"cover touchable", [fade] { return fade->isTouchEnabled(); }, c.coverTouchable},
        };
        // Ten extra frames let a late moment show its real frame in the failure message.
        const std::vector<int> seen = firstFrames(moments, c.coverTouchable + 10);
        for (size_t i = 0; i < moments.size(); ++i)
            EXPECT_EQ(seen[i], moments[i].frame) << moments[i].what;
        EXPECT_EQ(ember::Audio::getInstance()->getState().music, "bgm_title.mp3");
        endRun();
    }
}

TEST_F(TitleSceneTest, ATapStartsTheGameOnlyOnceTheCoverIsReady) {
    struct Case {
        // The values straddle frame 324, on which the cover becomes touchable after a first start:
        // 323 is the last frame that must refuse a tap.
        int framesBeforeTap;
        ember::Vec2 at;
        bool starts;
    };
    const Case cases[] = {
        {323, kCentre, false},
        {323, kNewGameButton, false},  // the buttons have no handlers
        {324, kCentre, true},
        {324, kNewGameButton, true},  // the cover lies over everything
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesBeforeTap);
        launch();
        frames(c.framesBeforeTap);
        // Kept from before the tap, so that a refused tap can be shown to leave the very same
        // title instance in place, not just some scene other than the game.
        Vantor::Scene* title = layer();
        tapAt(c.at);
        EXPECT_EQ(furinPlayed(), c.starts ? 1 : 0);
        // The game becomes current when the white fade ends, while the scene fade is still
        // running, so 120 frames are enough here.
        frames(kWhiteFrames);
        EXPECT_EQ(dynamic_cast<GameScene*>(layer()) != nullptr, c.starts);
        if (!c.starts) {
            EXPECT_EQ(layer(), title);
        }
        endRun();
    }
}

TEST_F(TitleSceneTest, RepeatedTapsMakeOneSceneChange) {
    launch();
    frames(324);
    // Starts with the title and grows only when the current layer changes, so one single change
    // leaves two entries.
    std::vector<Vantor::Scene*> layers = {layer()};
    const auto noteLayer = [&layers] {
        if (layer() != layers.back()) layers.push_back(layer());
    };
    auto* stage = ember::Stage::getInstance();
    stage->tap(kCentre);
    stage->tap(kCentre);  // the same frame
    // The loop taps before stepping, at 20, 40 and so on up to 220. A tap at 240 would come after
    // 239 steps, when the scene fade is already over, and would reach the finished game scene.
    for (int frame = 1; frame <= kWhiteFrames + kSceneFadeFrames + 10; ++frame) {
        // During the white fade and the scene fade.
        if (frame % 20 == 0 && frame < kWhiteFrames + kSceneFadeFrames) stage->tap(kCentre);
        frames(1);
        noteLayer();
    }
    EXPECT_EQ(furinPlayed(), 1);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_NE(dynamic_cast<GameScene*>(layers.back()), nullptr);
    EXPECT_FALSE(stage->isTransitionRunning());
}

TEST_F(TitleSceneTest, TheTapTurnsTheTitleWhiteForTwoSecondsThenFadesIntoTheGame) {
    launch();
    frames(324);
    Vantor::Scene* title = layer();
    tapAt(kCentre);
    BaseLayer* white = nullptr;
    // The white layer has no name to look up, so it is recognised by type, a full red component
    // and z-order 0. The last match in child order is used.
    for (ember::Node* child : title->getChildren()) {
        auto* candidate = dynamic_cast<BaseLayer*>(child);
        if (candidate && candidate->getColor4B().r == 255 && candidate->getLocalZOrder() == 0)
            white = candidate;
    }
    ASSERT_NE(white, nullptr);
    // Straight after the tap the layer is still invisible, yet input is already blocked, which is
    // what turns further taps away.
    EXPECT_EQ(white->getOpacity(), 0);
    EXPECT_TRUE(isBlocked());
    auto* stage = ember::Stage::getInstance();
    const std::vector<Moment> moments = {
        {"white", [white] { return white->getOpacity() == 255; }, kWhiteFrames},
        {"game current", [] { return dynamic_cast<GameScene*>(layer()) != nullptr; }, kWhiteFrames},
        // The fade takes its first step in the frame that starts it.
        {"in the game",
         [stage] { return dynamic_cast<GameScene*>(layer()) && !stage->isTransitionRunning(); },
         kWhiteFrames + kSceneFadeFrames - 1},
    };
    // The scene fade takes 120 steps and the first falls in frame 120, so the last falls in 239.
    // The limit of 250 leaves room for a late result.
    const std::vector<int> seen = firstFrames(moments, kWhiteFrames + kSceneFadeFrames + 10);
    for (size_t i = 0; i < moments.size(); ++i)
        EXPECT_EQ(seen[i], moments[i].frame) << moments[i].what;
}

TEST_F(TitleSceneTest, TheTitleMusicFadesOutBeforeTheGameBegins) {
    launch();
    frames(324);
    tapAt(kCentre);
    // One second is half of the white fade, so the music has to be gone well before the scene
    // changes.
    frames(60);
    EXPECT_FALSE(ember::Audio::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(audioCalls("stopBackgroundMusic", "bgm_title.mp3"), 1);
}

TEST_F(TitleSceneTest, TheBonusMarkersShowOnlyAfterTheFirstClear) {
    // The uncleared case must run first, because the clear is saved and would carry over into any
    // later launch.
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        if (cleared) clearInAnEarlierRun();
        launch();
        frames(324);  // the challenge mark has faded in by now, shown or not
        // The opacity is full in both cases, so only the visible flag tells a cleared game from an
        // uncleared one.
        EXPECT_EQ(part("challenge")->getOpacity(), 255);
        EXPECT_EQ(part("challenge")->isVisible(), cleared);
        EXPECT_EQ(part("load")->getChildByName("ginger")->isVisible(), cleared);
        endRun();
    }
}

TEST_F(TitleSceneTest, ADamagedFileIsLoggedAndTheTitleRunsWithoutItsParts) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The first text can be read but lacks the expected parts; the second cannot be read at all.
    // Each has its own message.
    const Case cases[] = {
        {R"({"kind": "node"})", "TitleScene.csb has no \"fade\""},
        {"not a scene", "TitleScene.csb could not be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        replaceInPack(Constants::TitleScene::NAME, c.text);
        // Created before launch(), because the message is written while the scene is being built.
        LogLines log;
        launch();
        // Runs past frame 324, where an intact title would be ready for a tap, so the whole intro
        // has to cope with the absent parts.
        frames(400);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(ember::Audio::getInstance()->getState().music, "bgm_title.mp3");
        endRun();
    }
}

// The intro reads the game scene's files ahead of the tap; what is wrong in them is told when the
// game scene is built from them, as without the read ahead.
TEST_F(TitleSceneTest, ADamagedGameSceneFileIsLoggedWhenTheGameBeginsNotWhenItIsReadAhead) {
    replaceInPack(Constants::GameScene::NAME, R"({"kind": "node", "stray": 1})");
    LogLines log;
    launch();
    frames(324);
    // Must be checked before the tap: by now the intro has done its reading ahead and should have
    // logged nothing about the file.
    EXPECT_FALSE(log.contains("GameScene.csb"));
    tapAt(kCentre);
    frames(kWhiteFrames + 1);
    ASSERT_NE(dynamic_cast<GameScene*>(layer()), nullptr);
    // Exactly one message is expected, although the file is used twice, once ahead of time and
    // once to build the scene.
    EXPECT_EQ(log.count({"SceneReader: GameScene.csb: /: unknown field \"stray\"; ignored"}), 1u);
}

// The operations below are not part of the title's flow; nothing in the game calls them.

TEST_F(TitleSceneTest, FadeLabelsMakesTheButtonsTouchableAfterTwiceTheLeadIn) {
    struct Case {
        const char* name;
        bool entered;
        int touchable;
    };
    // The second case comes 630 - 390 = 240 frames later, which is twice the 120 frames of the
    // scene fade.
    const Case cases[] = {{"first start", false, 390}, {"from another scene", true, 630}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch();
        if (c.entered) SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        auto* title = dynamic_cast<TitleScene*>(layer());
        ASSERT_NE(title, nullptr);
        title->fadeLabels();
        std::vector<Moment> moments;
        for (const char* button : {"new", "load", "credit"}) {
            // The lambda copies this pointer, so each entry keeps watching its own button after
            // the loop moves on.
            auto* widget = part<ember::Widget>(button);
            moments.push_back({button, [widget] { return widget->isTouchEnabled(); }, c.touchable});
        }
        const std::vector<int> seen = firstFrames(moments, c.touchable + 10);
        for (size_t i = 0; i < moments.size(); ++i)
            EXPECT_EQ(seen[i], moments[i].frame) << moments[i].what;
        endRun();
    }
}

TEST_F(TitleSceneTest, ShowImageSlidesAPictureInWithInputBlockedAndATapTakesItAway) {
    struct Case {
        bool slideFromBelow;
        float startY;
        int leaveFrames;
    };
    // From below, the picture starts at -568, travels 1136 units up to 568 in 30 frames and takes
    // 30 to leave. Otherwise it stands at 568 from the start and is gone one frame after the tap.
    // Input stays blocked for 30 frames in both cases.
    for (const Case& c : {Case{true, -568, 30}, Case{false, 568, 1}}) {
        SCOPED_TRACE(c.slideFromBelow);
        launch();
        auto* title = dynamic_cast<TitleScene*>(layer());
        // Fixes the saved volume so that the expected effects volume is a known number: 100 comes
        // out as 0.8.
        DataManager::getInstance()->saveSeVolume(100);
        title->showImage("white.jpg", c.slideFromBelow);
        ember::ImageView* image = nullptr;
        // Only direct children are searched. The title's own cover is found one level deeper, so
        // it cannot be mistaken for the picture.
        for (ember::Node* child : title->getChildren()) {
            if (auto* found = dynamic_cast<ember::ImageView*>(child)) image = found;
        }
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getTextureFile(), "white.jpg");
        EXPECT_EQ(image->getPositionY(), c.startY);
        // The sound must be the latest audio command, so it is read before any frame runs and the
        // intro adds commands of its own.
        const auto& effect = ember::Audio::getInstance()->getCalls().back();
        EXPECT_EQ(effect.file, "title_btn.mp3");
        EXPECT_FLOAT_EQ(effect.state.effectsVolume, 0.8f);
        frames(29);
        EXPECT_TRUE(isBlocked());
        frames(1);
        EXPECT_EQ(image->getPositionY(), 568);
        EXPECT_FALSE(isBlocked());

        // The picture is destroyed when it leaves. The weak reference then turns null, whereas the
        // raw pointer must not be used after the tap.
        ember::WeakRef<ember::ImageView> shown(image);
        tapAt(kCentre);
        EXPECT_TRUE(isBlocked());
        // With leaveFrames 1 this steps no frame and checks that the picture is still there
        // directly after the tap.
        frames(c.leaveFrames - 1);
        EXPECT_NE(shown.get(), nullptr);
        frames(1);
        EXPECT_EQ(shown.get(), nullptr);
        EXPECT_FALSE(isBlocked());
        endRun();
    }
}

TEST_F(TitleSceneTest, TheNewGameQuestionDropsAllProgressOnYesAndStartsTheGame) {
    // Gives the question some progress to drop; without a recorded clear the check after Yes would
    // pass for nothing.
    clearInAnEarlierRun();
    launch();
    auto* title = dynamic_cast<TitleScene*>(layer());
    title->showFrameLayer();
    FrameLayer* popup = nullptr;
    for (ember::Node* child : title->getChildren()) {
        if (auto* found = dynamic_cast<FrameLayer*>(child)) popup = found;
    }
    ASSERT_NE(popup, nullptr);
    ember::Node* frame = popup->getChildByName("frame");
    EXPECT_EQ(frame->getChildByName<ember::TextWidget>("text")->getString(),
              MessageConstants::FrameLayer::NEW_GAME);
    frames(60);
    tapOn(frame->getChildByName("Yes"));
    // Checked before any further frame runs: the progress goes with the answer itself, not with
    // the later scene change.
    EXPECT_FALSE(ProgressManager::getInstance()
                     ->getCondition(ProgressManager::ConditionType::GAME_CLEAR)
                     ->isComplate());
    frames(kWhiteFrames + 10);
    EXPECT_NE(dynamic_cast<GameScene*>(layer()), nullptr);
}

TEST(TitleSceneAverageTest, TruncatesTowardsZero) {
    struct Case {
        int a, b, c;
        float average;
    };
    // 1 + 1 + 2 = 4, and a third of it is cut to 1. The negative case tells cutting from rounding
    // down: -4 / 3 gives -1, where rounding down would give -2.
    for (const Case& c : {Case{1, 2, 3, 2}, Case{1, 1, 2, 1}, Case{-1, -1, -2, -1}, Case{0, 0, 2, 0}}) {
        EXPECT_EQ(TitleScene::getAvetage(c.a, c.b, c.c), c.average) << c.a << " " << c.b << " " << c.c;
    }
}

}  // namespace

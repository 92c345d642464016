/*
 * Plays the ending from the fade into the clear scene until the title is back. The number of bonus
 * finds chooses between two variants: with all eight the review panel and the "ginger" tap target
 * are used, with fewer the "sentence" target, which opens a panel and a popup announcing the hunt.
 * The tests enter through enterClear, step to a known frame, tap a point of the layout and look at
 * the scene, the sounds or the calls to the activity. Tests with several cases return to the title
 * and let its fade finish before the next one.
 */
#include "Screens/ClearScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "App/NativeLauncher.h"
#include "App/ProcessState.h"
#include "App/StandInActivity.h"
#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Data/Item.h"
#include "Data/MessageConstants.h"
#include "GameFixture.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Moment.h"
#include "Screens/BonusListLayer.h"
#include "Screens/FrameLayer.h"
#include "Screens/TitleScene.h"
#include "ember/Audio.h"
#include "ember/Button.h"
#include "ember/FileUtils.h"
#include "ember/Stage.h"
#include "ember/TextWidget.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::expectMoments;
using sumiro::test::GameFixture;
using sumiro::test::LogLines;
using sumiro::test::Moment;

// Two seconds of 60 frames and one frame more, so that the fade is surely over.
constexpr int kFadeFrames = 121;      // the fade into the clear scene, after which touches arrive
constexpr int kTapTargetReady = 840;  // 14 s
// Centres in the pack's layout.
const ember::Vec2 kSentence(320, 620);
const ember::Vec2 kGinger(320, 700);
const ember::Vec2 kReviewPanelReview(190, 180);
const ember::Vec2 kReviewPanelTitle(450, 180);
const ember::Vec2 kFrameTitle(450, 400);
// Points on the two panels that lie away from the buttons: this one is below the buttons at y 180,
// the next far above the title button at y 400.
const ember::Vec2 kReviewPanelItself(320, 100);
const ember::Vec2 kFramePanelItself(320, 850);

// The launched game one frame into the title (its music playing), with fresh tables, records
// and stand-in activity.
class ClearSceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        frames(1);
    }
    // Drops the tables, so that the next use reads them as a new start of the application does.
    static void dropTables() { ProcessState::forgetTables(); }

    // Starts the fade into the clear scene with that many bonus items found.
    static ClearScene* enterClear(int found) {
        // The finds are marked and saved before the scene change, because the new scene counts
        // them while it is being built. Seven finds, for example, mark 1101 to 1107. The scene
        // manager already names the new scene when the call returns, so the result can be used
        // while the fade still runs; it is null if another scene came up.
        for (int i = 0; i < found; ++i)
            Item::createWithId(std::to_string(1101 + i))->obtainItem();
        CsvManager::getInstance()->saveAll();
        SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
        return dynamic_cast<ClearScene*>(SceneManager::getInstance()->currentScene);
    }
    // A part of the clear scene's file, or a child of one of its panels.
    template <class T = ember::Widget>
    static T* part(ClearScene* clear, const char* name, const char* child = nullptr) {
        // Looks in the first child of the clear scene, which holds the loaded file. A missing
        // part, a missing child or a part of another type gives null, so callers asking for a
        // wrong name would fail on the pointer.
        ember::Node* node = clear->getChildren().front()->getChildByName(name);
        if (node && child) node = node->getChildByName(child);
        return dynamic_cast<T*>(node);
    }
    static bool cleared() {
        return ProgressManager::getInstance()
            ->getCondition(ProgressManager::ConditionType::GAME_CLEAR)
            ->isComplate();
    }
    // True from the moment the change to the title is requested, even though its fade has only
    // begun.
    static bool onTitle() { return dynamic_cast<TitleScene*>(SceneManager::getInstance()->currentScene); }
    // Null while no popup is open. The two helpers below use the result unchecked, so they may be
    // called only once the popup is there.
    static FrameLayer* popup(ClearScene* clear) {
        for (ember::Node* child : clear->getChildren()) {
            if (auto* frameLayer = dynamic_cast<FrameLayer*>(child)) return frameLayer;
        }
        return nullptr;
    }
    static std::string popupText(ClearScene* clear) {
        auto* frame = popup(clear)->getChildByName("frame");
        return frame->getChildByName<ember::TextWidget>("text")->getString();
    }
    void tapPopupButton(ClearScene* clear) {
        tapOn(popup(clear)->getChildByName("frame")->getChildByName("Yes"));
    }
};

TEST_F(ClearSceneTest, EitherVariantRecordsTheClearAndRestartsTheHuntAfterCountingIt) {
    struct Case {
        int found;
        const char* panel;
        const char* tapTarget;
        const char* unusedTapTarget;
        uint8_t reviewOpacity;
        float zoomScale;
        ember::Vec2 zoomPosition;
    };
    // Seven is the highest count that still gets the sentence variant, eight the count that gets
    // the review panel. The zoom differs as well: at 7 the background ends centred at scale 1.23,
    // at 8 it ends at 1.27 and is moved far to the left and up.
    const Case cases[] = {
        {7, "frame", "sentence", "ginger", 0, 1.23f, ember::Vec2(320, 568)},
        {8, "review", "ginger", "sentence", 255, 1.27f, ember::Vec2(-753.7f, 1371.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        ClearScene* clear = enterClear(c.found);
        ASSERT_NE(clear, nullptr);
        EXPECT_TRUE(cleared());
        // The finds marked by enterClear are already gone, yet the panel checked next was chosen
        // by their number: the scene counts first and clears afterwards.
        EXPECT_EQ(BonusListLayer::getGingerCount(), 0);
        EXPECT_EQ(part(clear, c.panel, "review")->getOpacity(), c.reviewOpacity);

        frames(612);  // the zoom has ended
        auto* background = part(clear, "clear_back");
        EXPECT_FLOAT_EQ(background->getScale(), c.zoomScale);
        EXPECT_FLOAT_EQ(background->getPositionX(), c.zoomPosition.x);
        EXPECT_FLOAT_EQ(background->getPositionY(), c.zoomPosition.y);
        // Steps the remaining 228 frames, up to the one at which the tap target starts taking
        // taps.
        frames(kTapTargetReady - 612);
        EXPECT_TRUE(part(clear, c.tapTarget)->isTouchEnabled());
        EXPECT_EQ(part(clear, c.tapTarget)->getOpacity(), 255);
        // The target of the other variant must stay locked, or a tap on its place would start the
        // wrong ending.
        EXPECT_FALSE(part(clear, c.unusedTapTarget)->isTouchEnabled());

        // What the next start of the application reads.
        dropTables();
        // With the tables dropped, these values come from the saved files, so both the clear and
        // the emptied finds must have been written.
        EXPECT_TRUE(cleared());
        EXPECT_EQ(BonusListLayer::getGingerCount(), 0);
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        frames(kFadeFrames);
    }
}

TEST_F(ClearSceneTest, TheTimelineRunsFromTheStartOfTheFade) {
    ClearScene* clear = enterClear(0);
    auto* background = part(clear, "clear_back");
    auto* sentence = part(clear, "sentence");
    // No frame has passed since enterClear, so the frame numbers count from the start of the fade.
    // The tap target begins to appear after 720 frames, is fully shown at 780 and still waits
    // another second before it reacts at 840.
    expectMoments(
        {
            {"title music stopped", [] { return audioCalls("stopBackgroundMusic", "bgm_title.mp3") > 0; },
             54},
            {"stage-clear music", [] { return audioCalls("playBackgroundMusic", "stageclear.mp3") > 0; },
             120},
            {"zoomed out", [background] { return std::abs(background->getScale() - 0.48f) < 5e-4f; }, 600},
            {"zoomed in", [background] { return background->getScale() == 1.23f; }, 612},
            {"tap target fading in", [sentence] { return sentence->getOpacity() > 0; }, 721},
            {"tap target shown", [sentence] { return sentence->getOpacity() == 255; }, 780},
            {"tap target takes taps", [sentence] { return sentence->isTouchEnabled(); }, kTapTargetReady},
        },
        kTapTargetReady + 10);
    // The ending music is still the current one and plays once, without a loop.
    EXPECT_EQ(ember::Audio::getInstance()->getState().music, "stageclear.mp3");
    EXPECT_FALSE(ember::Audio::getInstance()->getState().looping);
}

TEST_F(ClearSceneTest, TheTapTargetDoesNothingBeforeItTakesTaps) {
    struct Case {
        int found;
        int framesBeforeTap;
        bool reacts;
    };
    // Frames 839 and 840 enclose the moment the target starts to react, for each of the two
    // variants.
    const Case cases[] = {
        {0, kTapTargetReady - 1, false},
        {0, kTapTargetReady, true},
        {8, kTapTargetReady - 1, false},
        {8, kTapTargetReady, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.found << " found, tap after " << c.framesBeforeTap);
        ClearScene* clear = enterClear(c.found);
        const bool review = c.found == 8;
        frames(c.framesBeforeTap);
        tapAt(review ? kGinger : kSentence);
        // A second is enough for either reaction: the sentence fades its panel in over 60 frames,
        // and the other target changes the scene.
        frames(60);
        if (review) {
            EXPECT_EQ(onTitle(), c.reacts);
        } else {
            EXPECT_EQ(part(clear, "frame")->getOpacity(), c.reacts ? 255 : 0);
        }
        // In the last case the tap has already started the way to the title, so a second change is
        // not asked for; the frames after it finish whichever fade is running.
        if (!onTitle()) SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        frames(kFadeFrames);
    }
}

TEST_F(ClearSceneTest, TheSentenceVariantAnnouncesTheHuntAndThenLeadsToTheTitle) {
    ClearScene* clear = enterClear(0);
    frames(kTapTargetReady);
    tapAt(kSentence);
    auto* frame = part(clear, "frame");
    auto* title = part<ember::Button>(clear, "frame", "title");
    auto* review = part<ember::Button>(clear, "frame", "review");
    // Here the frames count from the tap on the sentence. The panel is shown after one second, the
    // cat sounds and input is blocked after two, and the popup comes after four, together with the
    // panel's own readiness for taps.
    expectMoments(
        {
            {"panel shown", [frame] { return frame->getOpacity() == 255; }, 60},
            {"cat", [] { return audioCalls("playEffect", "cat7.mp3") > 0; }, 120},
            {"blocked", [] { return isBlocked(); }, 120},
            {"popup", [clear] { return popup(clear) != nullptr; }, 240},
            {"panel takes taps",
             [title, frame] { return title->isTouchEnabled() && frame->isTouchEnabled(); }, 240},
        },
        250);
    EXPECT_EQ(popupText(clear), MessageConstants::FrameLayer::GINGER);
    EXPECT_EQ(review->getOpacity(), 0);
    EXPECT_TRUE(review->isTouchEnabled()) << "invisible, yet it takes taps";

    tapAt(kFrameTitle);  // the popup is modal
    EXPECT_FALSE(onTitle());
    // The popup itself needs a second to fade in before its button reacts, and the next 60 frames
    // after the tap let it fade out again.
    frames(60);
    tapPopupButton(clear);
    frames(60);
    EXPECT_EQ(popup(clear), nullptr);
    // The same point that did nothing under the popup now works, which shows that the popup was
    // what held the first tap back.
    tapAt(kFrameTitle);
    EXPECT_TRUE(onTitle());
}

TEST_F(ClearSceneTest, TheReviewButtonOpensTheStorePageAndTheTitleFollowsASecondLater) {
    ClearScene* clear = enterClear(8);
    // Touches do not arrive during the fade. The review panel then takes taps at once, without the
    // 14 seconds its "ginger" target needs.
    frames(kFadeFrames);
    // Forgets the calls made while starting up, so that the single call expected below is the one
    // from the tap.
    StandInActivity::getInstance().clearCalls();
    tapAt(kReviewPanelReview);
    const auto& calls = StandInActivity::getInstance().getCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "jumpUrl");
    EXPECT_EQ(calls[0].arguments,
              std::vector<StandInActivity::Argument>{std::string(NativeLauncher::Url::REVIEW)});
    // Locked after its first tap, so the page cannot be opened twice in the second before the
    // title comes.
    EXPECT_FALSE(part<ember::Button>(clear, "review", "review")->isTouchEnabled());
    expectMoments({{"title", [] { return onTitle(); }, 60}}, 70);
}

TEST_F(ClearSceneTest, ATapOnThePanelItselfLeadsToTheTitle) {
    struct Case {
        int found;
        ember::Vec2 at;
    };
    // With eight finds the panel is there from the start; with none it first has to be brought up
    // by the sentence and freed from the popup.
    for (const Case& c : {Case{8, kReviewPanelItself}, Case{0, kFramePanelItself}}) {
        SCOPED_TRACE(c.found);
        ClearScene* clear = enterClear(c.found);
        if (c.found == 0) {
            // Through the announcement; the popup takes taps once it has faded in, then closes.
            frames(kTapTargetReady);
            tapAt(kSentence);
            // The popup appears 240 frames after the tap and fades in for 60 more, which makes
            // 300.
            frames(300);
            tapPopupButton(clear);
            frames(60);
            ASSERT_EQ(popup(clear), nullptr);
        } else {
            frames(kFadeFrames);
        }
        tapAt(c.at);
        EXPECT_TRUE(onTitle());
        frames(kFadeFrames);
    }
}

TEST_F(ClearSceneTest, LocalizeGivesOnlyTheReviewPanelItsEnglishTexts) {
    struct Case {
        int found;
        const char* panel;
        const char* label;
        const char* title;
        const char* review;
    };
    // A null label means that the panel has no text to check. The sentence panel keeps its Chinese
    // button titles even after localize.
    const Case cases[] = {
        {8, "review", MessageConstants::FrameLayer::EN_REVIEW, FrameLayer::BORING, FrameLayer::EN_YES},
        {0, "frame", nullptr, "返回标题", "评价"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        ClearScene* clear = enterClear(c.found);
        // Called by the test itself right after entering; the texts change at once, without a
        // frame in between.
        clear->localize();
        EXPECT_EQ(part<ember::Button>(clear, c.panel, "title")->getTitleText(), c.title);
        EXPECT_EQ(part<ember::Button>(clear, c.panel, "review")->getTitleText(), c.review);
        if (c.label) {
            auto* label = part<ember::TextWidget>(clear, c.panel, "label");
            EXPECT_EQ(label->getString(), c.label);
            EXPECT_EQ(label->getFontName(), "");
        }
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        frames(kFadeFrames);
    }
}

// Kept as designed: the title button still works during the review button's second, and the
// delayed change then replaces the first one during its fade. Both lead to the title.
TEST_F(ClearSceneTest, ATitleTapDuringTheReviewSecondEndsOnTheTitleToo) {
    enterClear(8);
    frames(kFadeFrames);
    tapAt(kReviewPanelReview);
    // Half of the review button's 60 frame delay. The title tap falls into it, and the 30 frames
    // stepped after the tap bring the delayed change.
    frames(30);
    tapAt(kReviewPanelTitle);
    std::vector<Vantor::Scene*> titles = {SceneManager::getInstance()->currentScene};
    frames(30);
    titles.push_back(SceneManager::getInstance()->currentScene);
    EXPECT_NE(titles[0], titles[1]) << "the delayed change builds a second title";
    EXPECT_NE(dynamic_cast<TitleScene*>(titles[1]), nullptr);
    frames(kFadeFrames);
    auto* stage = ember::Stage::getInstance();
    EXPECT_FALSE(stage->isTransitionRunning());
    // After the fades the scene on the stage holds the second title, so the first one has been
    // replaced and not left running.
    EXPECT_EQ(stage->getRunningScene()->getChildren().front(), titles[1]);
}

TEST_F(ClearSceneTest, AFileWithoutItsPartsIsLoggedAndTheClearIsStillRecorded) {
    const auto root = writable() / "replaced";
    std::filesystem::create_directories(root);
    // A valid scene file with a bare node, so loading succeeds but every part looked up in it is
    // missing. The unnamed stream closes at the end of the statement, which puts the text on disk
    // before the scene reads it.
    std::ofstream(root / Constants::ClearScene::NAME) << R"({"kind": "node"})";
    auto* files = ember::FileUtils::getInstance();
    // The new root holds just this file; the pack's folders are added as search paths so that the
    // other resources can still be found.
    files->setResourceRoot(root.string());
    for (const auto& folder : Constants::SearchPath::LIST)
        files->addSearchPath(sumiro::test::packRoot() + "/" + std::string(folder));
    LogLines log;
    for (int found : {0, 8}) {
        SCOPED_TRACE(found);
        enterClear(found);
        // Goes beyond the frame at which the tap target would be unlocked, so the later steps of
        // the timeline also run without their parts.
        frames(kTapTargetReady + 10);
        EXPECT_TRUE(cleared());
        EXPECT_EQ(BonusListLayer::getGingerCount(), 0);
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        frames(kFadeFrames);
    }
    // One message for a part of each variant, as the loop entered the scene with 0 and with 8
    // finds.
    EXPECT_TRUE(log.contains("ClearScene.csb has no \"frame\""));
    EXPECT_TRUE(log.contains("ClearScene.csb has no \"ginger\""));
}

}  // namespace

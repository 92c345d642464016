/*
 * Builds one of two endings from a single flag and drives it by timers. init sets allFound first,
 * because createButtons, the zoom and showNextLayer all choose by it. The animation reveals a tap
 * target, which leads straight to the title in one variant and through a fading panel and a popup
 * in the other. The ways out meet in sceneTransition, which stops the music and starts the fade to
 * the title.
 */
#include "Screens/ClearScene.h"

#include <initializer_list>

#include "App/NativeLauncher.h"
#include "Data/Constants.h"
#include "Data/MessageConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Screens/BonusListLayer.h"
#include "Screens/FrameLayer.h"
#include "ember/Actions.h"
#include "ember/Button.h"
#include "ember/Create.h"
#include "ember/TextWidget.h"
#include "ember/Widget.h"

namespace {
// init compares with ==, so this must be the exact number of bonus items, the same 8 as
// BonusListLayer::GINGER_COUNT. A count of 7 or of 9 would give the sentence variant.
constexpr int kBonusItemCount = 8;
constexpr float kClearMusicDelay = 2.0f;
constexpr float kReviewLeaveDelay = 1.0f;
// The background: a pause, the long zoom out, then a quick zoom into the variant's close-up.
constexpr float kZoomOutDelay = 2.0f;
constexpr float kZoomOutSeconds = 8.0f;
constexpr float kZoomOutScale = 0.48f;
constexpr float kZoomInSeconds = 0.2f;
constexpr float kReviewZoomScale = 1.27f;
constexpr float kSentenceZoomScale = 1.23f;
const ember::Vec2 kReviewZoomPosition(-753.7f, 1371.5f);
// Counted from the end of the zoom out.
constexpr float kTapTargetDelay = 2.0f;
constexpr float kTapTargetFadeSeconds = 1.0f;
// Longer than the 2 s delay and the 1 s fade together, so the target is fully shown before it
// takes taps; keep it so when changing these times.
constexpr float kTapTargetReadyDelay = 4.0f;
constexpr float kPanelFadeSeconds = 1.0f;
constexpr float kPanelPause = 1.0f;
constexpr float kAnnounceSeconds = 2.0f;
constexpr float kCatVolume = 1.0f;
}  // namespace

ClearScene* ClearScene::create() {
    return ember::createWith<ClearScene>();
}

bool ClearScene::init() {
    if (!Vantor::Scene::init()) return false;
    // Counted before recordClear resets the finds.
    allFound = BonusListLayer::getGingerCount() == kBonusItemCount;
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    SoundManager::getInstance()->stopMusic();
    recordClear();
    // The old music has stopped by now, and the new one starts at 2 s, as the background begins to
    // zoom out.
    runDelayed(kClearMusicDelay, [] {
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_STAGE_CLEAR,
                                          SoundManager::BGM_CLEAR_VOLUME);
    });
    return true;
}

void ClearScene::recordClear() {
    auto* progress = ProgressManager::getInstance();
    progress->complateCondition(ProgressManager::ConditionType::GAME_CLEAR);
    progress->resetGingerBread();
    // Saved once after both changes, so the clear and the restarted hunt are written together.
    CsvManager::getInstance()->saveAll();
}

void ClearScene::createButtons() {
    using namespace Constants::ClearScene;
    ember::Node* root = loadSceneFile(NAME);
    background = partNamed<ember::Widget>(root, BACKGROUND);
    // Direct children of the root: the panel "review", not the frame's button of that name.
    panel = partNamed<ember::Widget>(root, allFound ? REVIEW : FRAME);
    tapTarget = partNamed<ember::Widget>(root, allFound ? GINGER : SENTENCE);
    reviewButton = partNamed<ember::Button>(panel, REVIEW);
    titleButton = partNamed<ember::Button>(panel, TITLE);
    if (!allFound && reviewButton) reviewButton->setOpacity(0);
    attachHandlers();
    runAnimation();
}

void ClearScene::attachHandlers() {
    setWidgetEvent(reviewButton, [this](ember::Ref*) {
        // Turned off before the page opens, so a second tap in the 1 s before leaving does not
        // open it again.
        reviewButton->setTouchEnabled(false);
        NativeLauncher::jumpUrl(NativeLauncher::Url::REVIEW);
        // The panel and the title button still take taps meanwhile; a change started by them
        // is replaced by this one during its fade, and both end on the title.
        runDelayed(kReviewLeaveDelay, [this] { sceneTransition(); });
    });
    setWidgetEvent(tapTarget, [this](ember::Ref*) { showNextLayer(); });
    setWidgetEvent(titleButton, [this](ember::Ref*) { sceneTransition(); });
    setWidgetEvent(panel, [this](ember::Ref*) { sceneTransition(); });
}

void ClearScene::runAnimation() {
    if (background) {
        // The sentence variant zooms in where the background already stands, while the review
        // variant also moves it to a fixed place.
        const ember::Vec2 zoomTo = allFound ? kReviewZoomPosition : background->getPosition();
        const float zoomScale = allFound ? kReviewZoomScale : kSentenceZoomScale;
        // The pause lasts until 2 s and the zoom out until 10 s; the move and the zoom in then run
        // together and end at 10.2 s.
        background->runAction(ember::Sequence::create(
            {ember::DelayTime::create(kZoomOutDelay), ember::ScaleTo::create(kZoomOutSeconds, kZoomOutScale),
             ember::Spawn::create({ember::MoveTo::create(kZoomInSeconds, zoomTo),
                                   ember::ScaleTo::create(kZoomInSeconds, zoomScale)})}));
    }
    // Timed on the layer, so the tap target appears even without a background in the file.
    runDelayed(kZoomOutDelay + kZoomOutSeconds, [this] { revealTapTarget(); });
}

void ClearScene::revealTapTarget() {
    if (!tapTarget) return;
    // Called at 10 s, so the fade runs from 12 s to 13 s and touch comes on at 14 s.
    tapTarget->runAction(ember::Sequence::create(
        {ember::DelayTime::create(kTapTargetDelay), ember::FadeIn::create(kTapTargetFadeSeconds)}));
    // The null check above covers this later call too, since tapTarget is set in createButtons and
    // not changed afterwards.
    runDelayed(kTapTargetReadyDelay, [this] { tapTarget->setTouchEnabled(true); });
}

void ClearScene::showNextLayer() {
    // The tap target's own handler calls this, so the pointer is set; a new caller would have to
    // make sure of that first.
    tapTarget->setTouchEnabled(false);
    if (allFound) {
        sceneTransition();
        return;
    }
    if (!panel) return;
    panel->runAction(
        ember::Sequence::create({ember::FadeTo::create(kPanelFadeSeconds, 255),
                                 ember::DelayTime::create(kPanelPause), ember::CallFunc::create([this] {
                                     // Reached 2 s after the tap, once the fade and the pause are
                                     // over. The panel's own tap leads to the title, so it stays
                                     // off until the popup is made 2 s later.
                                     setPanelTouchEnabled(false);
                                     showFrameLayer();
                                 })}));
}

void ClearScene::showFrameLayer() {
    // The block and the delayed popup share this one length, so input returns as the popup
    // appears; change them together.
    GameManager::getInstance()->beginIgnoringInteractionEvents(kAnnounceSeconds);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAT, kCatVolume);
    runDelayed(kAnnounceSeconds, [this] {
        FrameLayer::createWithText(FrameLayer::ONE_BUTTON, MessageConstants::FrameLayer::GINGER,
                                   FrameLayer::fileName::WARNING);
        // The sentence variant's review button stays invisible, yet it takes taps too.
        setPanelTouchEnabled(true);
    });
}

void ClearScene::setPanelTouchEnabled(bool enabled) {
    // The element type is spelled out because the list mixes Button and Widget pointers, from
    // which the loop could not deduce one type.
    for (ember::Widget* widget : std::initializer_list<ember::Widget*>{reviewButton, titleButton, panel}) {
        if (widget) widget->setTouchEnabled(enabled);
    }
}

void ClearScene::sceneTransition() {
    // Touch goes off first, so another tap on these two does not ask for the same change again
    // during the fade. The review button's delayed call can still bring a second run.
    if (titleButton) titleButton->setTouchEnabled(false);
    if (panel) panel->setTouchEnabled(false);
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
}

void ClearScene::localize() {
    if (!allFound || !panel) return;
    auto* label = panel->getChildByName<ember::TextWidget>(Constants::ClearScene::LABEL);
    // This return comes before the button titles are set, so without the message label they keep
    // their texts too.
    if (!label) return;
    label->setFontName("");
    label->setString(MessageConstants::FrameLayer::EN_REVIEW);
    if (titleButton) titleButton->setTitleText(FrameLayer::BORING);
    if (reviewButton) reviewButton->setTitleText(FrameLayer::EN_YES);
}

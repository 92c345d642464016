/*
 * Chooses which advertisement the Java activity shows and pays out the reward for a watched video.
 * A rewarded video starts in showMovie, and menuupdate has to be polled afterwards, since the
 * payout through ProgressManager happens there. For the panels, showPanelView reads the current
 * scene and the overlay flags of GameManager, then hands one number to showNativeMovie.
 * currentPanel remembers that number so that the next change can hide the right panel.
 */
#include "Manager/AdManager.h"

#include <iterator>

#include "App/NativeLauncher.h"
#include "Data/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Objects/Calender.h"
#include "Objects/CalenderView.h"
#include "Objects/Tv.h"
#include "Objects/TvTable.h"
#include "Screens/FrameLayer.h"
#include "Screens/GameScene.h"
#include "ember/Actions.h"
#include "ember/Log.h"

int AdManager::RewardADState = 0;

namespace {
constexpr float kNoVideoBlockSeconds = 1.5f;
constexpr float kNoVideoPopupDelay = 1.2f;

// The manager's panel n is the activity's panel n + 1.
using PanelCall = void (*)();
constexpr PanelCall kShowPanel[] = {&NativeLauncher::showPanelView1, &NativeLauncher::showPanelView2,
                                    &NativeLauncher::showPanelView3, &NativeLauncher::showPanelView4,
                                    &NativeLauncher::showPanelView5};
// Same order and length as kShowPanel: kPanelCount is taken from that table alone, yet isPanel
// guards the index into both.
constexpr PanelCall kHidePanel[] = {&NativeLauncher::hidePanelView1, &NativeLauncher::hidePanelView2,
                                    &NativeLauncher::hidePanelView3, &NativeLauncher::hidePanelView4,
                                    &NativeLauncher::hidePanelView5};
constexpr int kPanelCount = static_cast<int>(std::size(kShowPanel));

// With five entries, 0 to 4 pass; 5 and the -1 that stands for no panel are refused before they
// can index a table.
bool isPanel(int panel) {
    return panel >= 0 && panel < kPanelCount;
}

// The close-ups with a panel of their own, tested in this order (a derived class counts too);
// -1 for every other top layer, the room included.
int panelFor(ObjectLayer* top) {
    // dynamic_cast of a null pointer gives null, so a null top fails all four tests and ends at
    // -1.
    if (dynamic_cast<Calender*>(top)) return 1;
    if (dynamic_cast<CalenderView*>(top)) return 2;
    if (dynamic_cast<Tv*>(top)) return 3;
    if (dynamic_cast<TvTable*>(top)) return 4;
    return -1;
}
}  // namespace

AdManager* AdManager::getInstance() {
    static AdManager* instance = AdManager::create();
    return instance;
}

AdManager* AdManager::create() {
    auto* manager = new AdManager();
    manager->init();
    return manager;
}

bool AdManager::init() {
    if (!ember::Node::init()) return false;
    RewardADState = 0;
    return true;
}

void AdManager::showMovie() {
    if (!NativeLauncher::isLoadedRewardedVideoAd()) {
        showErrorMessage();
        return;
    }
    NativeLauncher::showRewardedVideoAd();
    RewardADState = 1;
}

void AdManager::menuupdate(float) {
    if (!NativeLauncher::isFinishRewardedVideoAd()) return;
    RewardADState = 0;
    ProgressManager::getInstance()->provideIncentive();
}

void AdManager::showErrorMessage() {
    // The block lasts 0.3 s longer than the wait for the popup (1.5 against 1.2), so taps are held
    // off until it is created.
    GameManager::getInstance()->createTouchBlockLayer(kNoVideoBlockSeconds);
    auto* layer = SceneManager::getInstance()->currentScene;
    if (!layer) {
        ember::log("AdManager: no scene layer for the no-video popup");
        return;
    }
    layer->runAction(ember::Sequence::create(
        {ember::DelayTime::create(kNoVideoPopupDelay), ember::CallFunc::create([] {
             FrameLayer::createWithText(FrameLayer::ONE_BUTTON, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
                                        FrameLayer::fileName::WARNING);
             AdManager::getInstance()->hideNativeMovie();
         })}));
}

void AdManager::showPanelView() {
    auto* scene = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
    auto* game = GameManager::getInstance();
    if (!scene || game->isItemViewLayer()) return;
    ObjectLayer* top = scene->getObjectLayers().back();
    if (top) scene->setBtnVisble(top);
    // The order sets the priority: the hint view beats the menu, and the menu beats a close-up.
    // With a Tv on top and no overlay open, panelFor gives 3 and the activity's panel 4 is shown.
    if (game->isHintViewLayer()) {
        hideAllPanelView();
        return;
    }
    if (game->isMenuLayer()) {
        showNativeMovie(0);
        return;
    }
    const int panel = panelFor(top);
    if (panel < 0) {
        hideAllPanelView();
        return;
    }
    showNativeMovie(panel);
}

void AdManager::showNativeMovie(int panel) {
    hideNativeMovie();
    hideNativeMovie();
    if (!isPanel(panel)) return;
    currentPanel = panel;
    kShowPanel[panel]();
}

void AdManager::hideNativeMovie() {
    ember::log("%d", currentPanel);
    if (isPanel(currentPanel)) kHidePanel[currentPanel]();
    // Cleared after the hide call, which still needs the number; a repeated call then finds no
    // valid panel and only logs.
    currentPanel = -1;
}

void AdManager::hideAllPanelView() {
    NativeLauncher::hidePanelView1();
    NativeLauncher::hidePanelView2();
    hideNativeMovie();
}

void AdManager::showIntersAd(int, bool) {
    NativeLauncher::showIntersAd(1000);
}

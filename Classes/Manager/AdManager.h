#pragma once

#include "ember/Node.h"

/// The game's advertising logic; the advertisements live in the Java activity, reached through
/// NativeLauncher. Runs the rewarded video that unlocks a hint, chooses the activity's native
/// video panel for what is on screen, and asks for the menu's interstitial.
///
/// Panel numbers: the manager's panel n (0 to 4) is the activity's panel n + 1.
class AdManager : public ember::Node {
public:
    /// The single manager, created on first use and never released.
    static AdManager* getInstance();
    /// A new manager, never released; getInstance keeps the one that counts.
    static AdManager* create();
    /// Sets RewardADState to 0.
    bool init() override;

    /// 1 from the start of a rewarded video until a poll sees it finished, else 0.
    static int RewardADState;

    /// Plays the loaded rewarded video (state 1), or shows that none is available.
    void showMovie();
    /// One poll of the rewarded video; once it has finished: state 0 and the hint is unlocked.
    void menuupdate(float unused);
    /// Input blocked for 1.5 s; after 1.2 s the popup "暂无广告。" and the panel hidden.
    void showErrorMessage();

    /// Chooses the panel for the game scene's top layer and the open overlays; nothing outside
    /// the game scene or while the item close-up is open.
    void showPanelView();
    /// Hides the current panel, then shows panel 0 to 4; another number shows nothing.
    void showNativeMovie(int panel);
    /// Hides the current panel; afterwards none is current.
    void hideNativeMovie();
    /// Hides the activity's panels 1 and 2, then the current one.
    void hideAllPanelView();
    /// Asks for an interstitial advertisement; both arguments are ignored.
    void showIntersAd(int ignored, bool alsoIgnored);

    /// Nothing: the activity loads its rewarded videos by itself.
    void loadAdmobMovieRewardAd() {}

    /// The application delegate's return latch.
    void setFlg(bool flag) { flg = flag; }
    bool getFlg() const { return flg; }

    /// The panel last shown (0 to 4), -1 when none.
    int getCurrentPanel() const { return currentPanel; }

private:
    AdManager() = default;

    bool flg = false;
    int currentPanel = -1;
};

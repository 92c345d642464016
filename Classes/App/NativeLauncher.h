#pragma once

#include <string>

#include "ember/Types.h"

class ActivityBridge;

/// The game's calls into the Java activity: banners, the five native video panels, interstitial
/// and rewarded videos, links, the share dialog and the local notification. Static operations only.
/// While a Java VM is captured they go to the activity through JNI, else to the stand-in activity.
/// A method the activity lacks makes an operation do nothing and a question answer false.
class NativeLauncher {
public:
    NativeLauncher() = delete;

    /// Links handed to jumpUrl; build settings (App/LinkSettings.h).
    struct Url {
        static const char* const REVIEW;    ///< the game's own store page
        static const char* const ABOUT_AS;  ///< the maker's developer page in the store
        static const char* const TWITTER;   ///< the maker's social account
        static const char* const GAME_1;    ///< store pages of the maker's other games
        static const char* const GAME_2;
        static const char* const GAME_3;
        static const char* const GAME_4;
        static const char* const GAME_5;
        static const char* const GAME_6;
        static const char* const GAME_7;
        static const char* const GAME_8;
        static const char* const GAME_9;
    };
    /// The share texts of openTweetDialog, Japanese and English; build settings too.
    static const char* const TWEET_MESSAGE;
    static const char* const EN_TWEET_MESSAGE;

    /// Opens the link outside the game.
    static void jumpUrl(const std::string& url);
    /// Schedules the local notification; the activity always gets (message, 8, 1).
    static void push(int ignored, const std::string& message, int alsoIgnored);
    /// Cancels the pending notification ("deletePush" with 1).
    static void cancel();

    static void showFooterBanner();
    static void hideFooterBanner();
    /// Asks for "showHeaderAdBanner" once the game was cleared, "showHeaderBanner" before.
    static void showHeaderBanner();
    static void hideHeaderBanner();

    /// The activity's native video panels 1 to 5.
    static void showPanelView1();
    static void showPanelView2();
    static void showPanelView3();
    static void showPanelView4();
    static void showPanelView5();
    static void hidePanelView1();
    static void hidePanelView2();
    static void hidePanelView3();
    static void hidePanelView4();
    static void hidePanelView5();

    /// An interstitial advertisement; the number is not sent.
    static void showIntersAd(int ignored);
    /// Plays the loaded rewarded video.
    static void showRewardedVideoAd();
    /// Whether a rewarded video can be played now.
    static bool isLoadedRewardedVideoAd();
    /// Whether the video that was started has finished; polled every frame.
    static bool isFinishRewardedVideoAd();

    /// The share dialog with the Japanese text on a Japanese device, else the English one.
    static void openTweetDialog();
    static void setupMovie();
    static void showMovie();
    static void otherApp();
    static void createBanner();
    static void showAdfurikunPopup();

    /// Nothing to set up on this platform: no Java call.
    static void setupNotification();
    /// No Java call: always 0 x 0.
    static ember::Size getScreenSize();
    /// No Java call: does nothing.
    static void getCGRectArray(float x, float y, float width, float height);

    /// Where the calls go now: the JNI activity while a Java VM is captured, else the stand-in.
    static ActivityBridge& activity();
};

/*
 * Turns the game's requests into a Java method name, a JNI signature and arguments, and hands them
 * to the bridge that activity() picks at that moment. The saved progress decides which header
 * banner is requested, and the device language decides the share text. Method names are plain
 * strings matched at run time, so a misspelt one still compiles. Notifications use one fixed id
 * for both scheduling and cancelling.
 */
#include "App/NativeLauncher.h"

#include "App/ActivityEntry.h"
#include "App/JniActivityBridge.h"
#include "App/LinkSettings.h"
#include "App/StandInActivity.h"
#include "Data/Condition.h"
#include "Manager/ProgressManager.h"
#include "ember/JniHelper.h"

namespace {

// JNI signatures: argument types in the parentheses, return type after them. Each must fit the
// bridge overload it is used with; PUSH_CALL, for example, means a string and two ints returning
// void, which is the overload taking text, first and second.
constexpr char VOID_CALL[] = "()V";
constexpr char BOOLEAN_QUESTION[] = "()Z";
constexpr char STRING_CALL[] = "(Ljava/lang/String;)V";
constexpr char PUSH_CALL[] = "(Ljava/lang/String;II)V";
constexpr char INT_CALL[] = "(I)V";

// The activity's own fixed notification arguments: its schedule value and the notification id,
// which deletePush cancels.
constexpr int PUSH_SCHEDULE = 8;
// Shared by push and cancel; if the two sent different ids, cancel would miss the scheduled
// notification.
constexpr int NOTIFICATION_ID = 1;

bool gameCleared() {
    Condition* cleared =
        ProgressManager::getInstance()->getCondition(ProgressManager::ConditionType::GAME_CLEAR);
    // A missing condition counts as not cleared, so showHeaderBanner then asks for the ordinary
    // banner.
    return cleared && cleared->isComplate();
}

}  // namespace

// The macros come from App/LinkSettings.h, where a compile definition of the same name takes
// precedence over the default.
const char* const NativeLauncher::Url::REVIEW = SUMIRO_LINK_REVIEW;
const char* const NativeLauncher::Url::ABOUT_AS = SUMIRO_LINK_ABOUT_AS;
const char* const NativeLauncher::Url::TWITTER = SUMIRO_LINK_TWITTER;
const char* const NativeLauncher::Url::GAME_1 = SUMIRO_LINK_GAME_1;
const char* const NativeLauncher::Url::GAME_2 = SUMIRO_LINK_GAME_2;
const char* const NativeLauncher::Url::GAME_3 = SUMIRO_LINK_GAME_3;
const char* const NativeLauncher::Url::GAME_4 = SUMIRO_LINK_GAME_4;
const char* const NativeLauncher::Url::GAME_5 = SUMIRO_LINK_GAME_5;
const char* const NativeLauncher::Url::GAME_6 = SUMIRO_LINK_GAME_6;
const char* const NativeLauncher::Url::GAME_7 = SUMIRO_LINK_GAME_7;
const char* const NativeLauncher::Url::GAME_8 = SUMIRO_LINK_GAME_8;
const char* const NativeLauncher::Url::GAME_9 = SUMIRO_LINK_GAME_9;
const char* const NativeLauncher::TWEET_MESSAGE = SUMIRO_TWEET_MESSAGE;
const char* const NativeLauncher::EN_TWEET_MESSAGE = SUMIRO_EN_TWEET_MESSAGE;

// The Java VM is looked up on every call, so calls move to JNI as soon as a VM is captured. Both
// bridges are single long-lived objects, so the returned reference stays valid between calls.
ActivityBridge& NativeLauncher::activity() {
    static JniActivityBridge java;
    if (ember::JniHelper::getJavaVM()) return java;
    return StandInActivity::getInstance();
}

void NativeLauncher::jumpUrl(const std::string& url) {
    activity().call("jumpUrl", STRING_CALL, url);
}

// The caller's two numbers are dropped: GameApp passes 10 and 0, yet the activity receives the
// message with 8 and 1.
void NativeLauncher::push(int, const std::string& message, int) {
    activity().call("push", PUSH_CALL, message, PUSH_SCHEDULE, NOTIFICATION_ID);
}

void NativeLauncher::cancel() {
    activity().call("deletePush", INT_CALL, NOTIFICATION_ID);
}

void NativeLauncher::showFooterBanner() {
    activity().call("showFooterBanner", VOID_CALL);
}

void NativeLauncher::hideFooterBanner() {
    activity().call("hideFooterBanner", VOID_CALL);
}

// The name is chosen at the time of the call, so clearing the game affects the header only when
// this runs again. Both variants share hideHeaderBanner.
void NativeLauncher::showHeaderBanner() {
    activity().call(gameCleared() ? "showHeaderAdBanner" : "showHeaderBanner", VOID_CALL);
}

void NativeLauncher::hideHeaderBanner() {
    activity().call("hideHeaderBanner", VOID_CALL);
}

void NativeLauncher::showPanelView1() {
    activity().call("showPanelView1", VOID_CALL);
}

void NativeLauncher::showPanelView2() {
    activity().call("showPanelView2", VOID_CALL);
}

void NativeLauncher::showPanelView3() {
    activity().call("showPanelView3", VOID_CALL);
}

void NativeLauncher::showPanelView4() {
    activity().call("showPanelView4", VOID_CALL);
}

void NativeLauncher::showPanelView5() {
    activity().call("showPanelView5", VOID_CALL);
}

void NativeLauncher::hidePanelView1() {
    activity().call("hidePanelView1", VOID_CALL);
}

void NativeLauncher::hidePanelView2() {
    activity().call("hidePanelView2", VOID_CALL);
}

void NativeLauncher::hidePanelView3() {
    activity().call("hidePanelView3", VOID_CALL);
}

void NativeLauncher::hidePanelView4() {
    activity().call("hidePanelView4", VOID_CALL);
}

void NativeLauncher::hidePanelView5() {
    activity().call("hidePanelView5", VOID_CALL);
}

// The parameter is unnamed because the Java method takes no arguments, as VOID_CALL says.
void NativeLauncher::showIntersAd(int) {
    activity().call("showIntersAd", VOID_CALL);
}

void NativeLauncher::showRewardedVideoAd() {
    activity().call("showRewardedVideoAd", VOID_CALL);
}

// This and the next question come back false when the activity cannot answer, so false does not
// prove that the activity has the method.
bool NativeLauncher::isLoadedRewardedVideoAd() {
    return activity().ask("isLoadedRewardedVideoAd", BOOLEAN_QUESTION);
}

bool NativeLauncher::isFinishRewardedVideoAd() {
    return activity().ask("isFinishRewardedVideoAd", BOOLEAN_QUESTION);
}

// The language is asked for on each call rather than cached. Just one string is sent, so the
// activity does not choose between the texts.
void NativeLauncher::openTweetDialog() {
    activity().call("openTweetDialog", STRING_CALL,
                    std::string(ActivityEntry::isJapan() ? TWEET_MESSAGE : EN_TWEET_MESSAGE));
}

void NativeLauncher::setupMovie() {
    activity().call("setupMovie", VOID_CALL);
}

void NativeLauncher::showMovie() {
    activity().call("showMovie", VOID_CALL);
}

void NativeLauncher::otherApp() {
    activity().call("otherApp", VOID_CALL);
}

void NativeLauncher::createBanner() {
    activity().call("createBanner", VOID_CALL);
}

void NativeLauncher::showAdfurikunPopup() {
    activity().call("showAdfurikunPopup", VOID_CALL);
}

void NativeLauncher::setupNotification() {}

// The zero size is a fixed answer, not a measurement, so it must not be used as a divisor or for
// layout.
ember::Size NativeLauncher::getScreenSize() {
    return ember::Size(0, 0);
}

void NativeLauncher::getCGRectArray(float, float, float, float) {}

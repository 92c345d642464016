#include "App/NativeLauncher.h"

#include <gtest/gtest.h>

#include <functional>

#include "App/StandInActivity.h"
#include "TableSandbox.h"
#include "ember/Application.h"

namespace {

using sumiro::test::TableSandbox;

using Call = StandInActivity::Call;

// A delegate only so that the engine has one to report the device language.
class LanguageOnly : public ember::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

class NativeLauncherTest : public ::testing::Test {
protected:
    void SetUp() override { activity().reset(); }
    void TearDown() override {
        activity().reset();
        ember::Application::setCurrentLanguage(ember::LanguageType::ENGLISH);
    }

    static StandInActivity& activity() { return StandInActivity::getInstance(); }
    // The calls that one operation made.
    static std::vector<Call> callsOf(const std::function<void()>& operation) {
        // Clearing first leaves only this operation's calls in the record. The result is a copy,
        // so a later clear does not empty it.
        activity().clearCalls();
        operation();
        return activity().getCalls();
    }
};

TEST_F(NativeLauncherTest, WithoutAJavaVmEveryOperationReachesTheStandIn) {
    // Compares addresses, since it has to be the very same object and not just an equal one.
    EXPECT_EQ(&NativeLauncher::activity(), &activity());
    struct Case {
        const char* name;
        // A wrapper with no parameters lets operations with different arguments and return types
        // share one table.
        std::function<void()> operation;
        Call expected;
    };
    // The signatures are JNI descriptors: "(Ljava/lang/String;II)V" takes a string and two ints
    // and returns nothing, and "()Z" returns a boolean. Where the launcher ignores a number, the
    // case passes one that differs from what is recorded: push(10, "hint text", 0) has to arrive
    // as "hint text", 8, 1.
    const Case cases[] = {
        {"jumpUrl",
         [] { NativeLauncher::jumpUrl("https://example.org/暂无"); },
         {"jumpUrl", "(Ljava/lang/String;)V", {std::string("https://example.org/暂无")}}},
        {"push ignores both numbers",
         [] { NativeLauncher::push(10, "hint text", 0); },
         {"push", "(Ljava/lang/String;II)V", {std::string("hint text"), 8, 1}}},
        {"cancel", [] { NativeLauncher::cancel(); }, {"deletePush", "(I)V", {1}}},
        {"showFooterBanner", [] { NativeLauncher::showFooterBanner(); }, {"showFooterBanner", "()V", {}}},
        {"hideFooterBanner", [] { NativeLauncher::hideFooterBanner(); }, {"hideFooterBanner", "()V", {}}},
        {"hideHeaderBanner", [] { NativeLauncher::hideHeaderBanner(); }, {"hideHeaderBanner", "()V", {}}},
        {"showPanelView1", [] { NativeLauncher::showPanelView1(); }, {"showPanelView1", "()V", {}}},
        {"showPanelView2", [] { NativeLauncher::showPanelView2(); }, {"showPanelView2", "()V", {}}},
        {"showPanelView3", [] { NativeLauncher::showPanelView3(); }, {"showPanelView3", "()V", {}}},
        {"showPanelView4", [] { NativeLauncher::showPanelView4(); }, {"showPanelView4", "()V", {}}},
        {"showPanelView5", [] { NativeLauncher::showPanelView5(); }, {"showPanelView5", "()V", {}}},
        {"hidePanelView1", [] { NativeLauncher::hidePanelView1(); }, {"hidePanelView1", "()V", {}}},
        {"hidePanelView2", [] { NativeLauncher::hidePanelView2(); }, {"hidePanelView2", "()V", {}}},
        {"hidePanelView3", [] { NativeLauncher::hidePanelView3(); }, {"hidePanelView3", "()V", {}}},
        {"hidePanelView4", [] { NativeLauncher::hidePanelView4(); }, {"hidePanelView4", "()V", {}}},
        {"hidePanelView5", [] { NativeLauncher::hidePanelView5(); }, {"hidePanelView5", "()V", {}}},
        {"showIntersAd ignores its number",
         [] { NativeLauncher::showIntersAd(1000); },
         {"showIntersAd", "()V", {}}},
        {"showRewardedVideoAd",
         [] { NativeLauncher::showRewardedVideoAd(); },
         {"showRewardedVideoAd", "()V", {}}},
        {"isLoadedRewardedVideoAd",
         [] { NativeLauncher::isLoadedRewardedVideoAd(); },
         {"isLoadedRewardedVideoAd", "()Z", {}}},
        {"isFinishRewardedVideoAd",
         [] { NativeLauncher::isFinishRewardedVideoAd(); },
         {"isFinishRewardedVideoAd", "()Z", {}}},
        {"openTweetDialog off a Japanese device",
         [] { NativeLauncher::openTweetDialog(); },
         {"openTweetDialog", "(Ljava/lang/String;)V", {std::string(NativeLauncher::EN_TWEET_MESSAGE)}}},
        {"setupMovie", [] { NativeLauncher::setupMovie(); }, {"setupMovie", "()V", {}}},
        {"showMovie", [] { NativeLauncher::showMovie(); }, {"showMovie", "()V", {}}},
        {"otherApp", [] { NativeLauncher::otherApp(); }, {"otherApp", "()V", {}}},
        {"createBanner", [] { NativeLauncher::createBanner(); }, {"createBanner", "()V", {}}},
        {"showAdfurikunPopup",
         [] { NativeLauncher::showAdfurikunPopup(); },
         {"showAdfurikunPopup", "()V", {}}},
    };
    for (const Case& c : cases) {
        // The whole list is compared, so an additional call fails the case just as a missing or
        // different one does.
        EXPECT_EQ(callsOf(c.operation), std::vector<Call>{c.expected}) << c.name;
    }
}

TEST_F(NativeLauncherTest, ThreeOperationsMakeNoJavaCall) {
    // All three run as one operation, so a single empty record covers them together. The screen
    // size is checked inside, as it is 0 x 0 here.
    const auto calls = callsOf([] {
        NativeLauncher::setupNotification();
        EXPECT_EQ(NativeLauncher::getScreenSize(), ember::Size(0, 0));
        NativeLauncher::getCGRectArray(1, 2, 3, 4);
    });
    EXPECT_TRUE(calls.empty());
}

TEST_F(NativeLauncherTest, TheShareTextFollowsTheDeviceLanguage) {
    // Has to stay alive for the whole loop, because the engine takes the device language through
    // it.
    const LanguageOnly application;
    // Only Japanese has a text of its own. Chinese is listed to show that any other language gets
    // the English one and not an error or an empty text.
    const struct {
        ember::LanguageType language;
        const char* text;
    } cases[] = {
        {ember::LanguageType::JAPANESE, NativeLauncher::TWEET_MESSAGE},
        {ember::LanguageType::CHINESE, NativeLauncher::EN_TWEET_MESSAGE},
        {ember::LanguageType::ENGLISH, NativeLauncher::EN_TWEET_MESSAGE},
    };
    for (const auto& c : cases) {
        ember::Application::setCurrentLanguage(c.language);
        const auto calls = callsOf([] { NativeLauncher::openTweetDialog(); });
        // Stops the test here when nothing was recorded, as reading element 0 of an empty list
        // would be undefined.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].arguments, std::vector<StandInActivity::Argument>{std::string(c.text)});
    }
}

TEST_F(NativeLauncherTest, TheHeaderBannerChangesItsNameOnceTheGameWasCleared) {
    TableSandbox sandbox;
    const struct {
        const char* cleared;
        const char* method;
    } cases[] = {{"0", "showHeaderBanner"}, {"1", "showHeaderAdBanner"}};
    for (const auto& c : cases) {
        sandbox.restart();
        // Row 2001 is complete in both cases, so row 2002 alone decides: "2002,0" leads to
        // showHeaderBanner and "2002,1" to showHeaderAdBanner.
        sandbox.putDefault("Condition.csv", std::string("id,isComplate\n2001,1\n2002,") + c.cleared);
        const Call expected{c.method, "()V", {}};
        EXPECT_EQ(callsOf([] { NativeLauncher::showHeaderBanner(); }), std::vector<Call>{expected})
            << c.cleared;
    }
}

}  // namespace

/*
 * Runs the NativeLauncher operations against a real Java VM and checks which static Java method
 * each call reaches and with what arguments. A test calls the native side, then takes the record
 * of calls from the activity class and compares it, as text, with what it expects. Taking the
 * record also empties it, so one comparison holds just the calls made since the one before. The
 * tests cover the plain calls, the boolean questions, an activity that lacks methods or throws,
 * and two calls whose outcome depends on game progress or language.
 */
#include <functional>
#include <string>
#include <vector>

#include "App/NativeLauncher.h"
#include "App/StandInActivity.h"
#include "JavaVmFixture.h"
#include "Manager/ProgressManager.h"
#include "ember/Application.h"
#include "ember/JniHelper.h"

namespace sumiro::jvm {
namespace {

using Calls = std::vector<std::string>;

// The two empty fixtures give the tests separate suite names. The first serves tests that need
// just the VM, the second those that read the game's progress or language.
class NativeLauncherJvmTest : public JavaVmTest {};
class NativeLauncherGameJvmTest : public GameVmTest {};

// Adds the quotes that the activity's record puts around a string argument. It escapes nothing, so
// it fits texts without quotes of their own.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

TEST_F(NativeLauncherJvmTest, JniOnLoadKeptTheVmSoTheCallsGoToJava) {
    EXPECT_TRUE(javaVm().standInBeforeLoad);
    EXPECT_EQ(ember::JniHelper::getJavaVM(), javaVm().vm);
    EXPECT_NE(&NativeLauncher::activity(), &StandInActivity::getInstance());
    // Emptied first, so that a call recorded earlier cannot be mistaken for one made by the banner
    // call below.
    StandInActivity::getInstance().reset();
    NativeLauncher::showFooterBanner();
    EXPECT_TRUE(StandInActivity::getInstance().getCalls().empty());
    EXPECT_EQ(takeCalls(activity()), Calls{"showFooterBanner()"});
}

TEST_F(NativeLauncherJvmTest, EveryOperationCallsItsJavaMethodWithItsArguments) {
    // One row of the table: the Java method, its JNI signature, the native call that should reach
    // it, and the exact text the activity should record.
    struct Case {
        const char* method;
        const char* signature;
        std::function<void()> operation;
        std::string received;
    };
    // Expected arguments are written as Java receives them, which is not always as C++ passes
    // them. push(10, text, 0) arrives as 8 and 1 with the %s still unformatted, cancel() sends 1
    // though it takes nothing, and showIntersAd(1000) arrives without an argument.
    const Case cases[] = {
        {"jumpUrl", "(Ljava/lang/String;)V", [] { NativeLauncher::jumpUrl(NativeLauncher::Url::REVIEW); },
         "jumpUrl(" + quoted(NativeLauncher::Url::REVIEW) + ")"},
        {"push", "(Ljava/lang/String;II)V", [] { NativeLauncher::push(10, "前の壁 %s", 0); },
         "push(\"前の壁 %s\", 8, 1)"},
        {"deletePush", "(I)V", [] { NativeLauncher::cancel(); }, "deletePush(1)"},
        {"showFooterBanner", "()V", [] { NativeLauncher::showFooterBanner(); }, "showFooterBanner()"},
        {"hideFooterBanner", "()V", [] { NativeLauncher::hideFooterBanner(); }, "hideFooterBanner()"},
        {"hideHeaderBanner", "()V", [] { NativeLauncher::hideHeaderBanner(); }, "hideHeaderBanner()"},
        {"showPanelView1", "()V", [] { NativeLauncher::showPanelView1(); }, "showPanelView1()"},
        {"showPanelView2", "()V", [] { NativeLauncher::showPanelView2(); }, "showPanelView2()"},
        {"showPanelView3", "()V", [] { NativeLauncher::showPanelView3(); }, "showPanelView3()"},
        {"showPanelView4", "()V", [] { NativeLauncher::showPanelView4(); }, "showPanelView4()"},
        {"showPanelView5", "()V", [] { NativeLauncher::showPanelView5(); }, "showPanelView5()"},
        {"hidePanelView1", "()V", [] { NativeLauncher::hidePanelView1(); }, "hidePanelView1()"},
        {"hidePanelView2", "()V", [] { NativeLauncher::hidePanelView2(); }, "hidePanelView2()"},
        {"hidePanelView3", "()V", [] { NativeLauncher::hidePanelView3(); }, "hidePanelView3()"},
        {"hidePanelView4", "()V", [] { NativeLauncher::hidePanelView4(); }, "hidePanelView4()"},
        {"hidePanelView5", "()V", [] { NativeLauncher::hidePanelView5(); }, "hidePanelView5()"},
        {"showIntersAd", "()V", [] { NativeLauncher::showIntersAd(1000); }, "showIntersAd()"},
        {"showRewardedVideoAd", "()V", [] { NativeLauncher::showRewardedVideoAd(); },
         "showRewardedVideoAd()"},
        {"openTweetDialog", "(Ljava/lang/String;)V", [] { NativeLauncher::openTweetDialog(); },
         "openTweetDialog(" + quoted(NativeLauncher::EN_TWEET_MESSAGE) + ")"},  // no delegate: not Japanese
        {"setupMovie", "()V", [] { NativeLauncher::setupMovie(); }, "setupMovie()"},
        {"showMovie", "()V", [] { NativeLauncher::showMovie(); }, "showMovie()"},
        {"otherApp", "()V", [] { NativeLauncher::otherApp(); }, "otherApp()"},
        {"createBanner", "()V", [] { NativeLauncher::createBanner(); }, "createBanner()"},
        {"showAdfurikunPopup", "()V", [] { NativeLauncher::showAdfurikunPopup(); }, "showAdfurikunPopup()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // The activity declares the method exactly so; a call under any other signature would miss it.
        EXPECT_TRUE(hasStaticMethod(activity(), c.method, c.signature));
        c.operation();
        // A Java exception left pending would make the JNI calls that follow invalid, so this is
        // checked before the record is read.
        EXPECT_FALSE(env()->ExceptionCheck());
        EXPECT_EQ(takeCalls(activity()), Calls{c.received});
    }
}

// All four pairs of answers are tried, so neither a constant answer nor two swapped questions can
// pass: for loaded true and finished false, a swap would return false and true.
TEST_F(NativeLauncherJvmTest, TheRewardedVideoQuestionsReturnTheActivitysAnswers) {
    EXPECT_TRUE(hasStaticMethod(activity(), "isLoadedRewardedVideoAd", "()Z"));
    EXPECT_TRUE(hasStaticMethod(activity(), "isFinishRewardedVideoAd", "()Z"));
    for (const bool loaded : {false, true}) {
        for (const bool finished : {false, true}) {
            setAnswers(loaded, finished);
            EXPECT_EQ(NativeLauncher::isLoadedRewardedVideoAd(), loaded);
            EXPECT_EQ(NativeLauncher::isFinishRewardedVideoAd(), finished);
            // The extra parentheses keep the macro from splitting the braced list at its comma.
            EXPECT_EQ(takeCalls(activity()),
                      (Calls{"isLoadedRewardedVideoAd()", "isFinishRewardedVideoAd()"}));
        }
    }
}

// The steps share one activity and run in order: after each missing or throwing method comes a
// call that must still arrive, which shows that the failure left nothing behind in the VM.
TEST_F(NativeLauncherJvmTest, AnActivityLackingMethodsMakesThemDoNothingAndTheNextCallWorks) {
    jclass lean = leanActivity();
    struct Step {
        const char* name;
        std::function<bool()> operation;  // the answer of a question, else false
        bool answer;
        Calls received;
    };
    // The comma operator turns a void call into the answer false. The question that exists expects
    // true, so it cannot be confused with the false given for a missing one. The throwing method
    // is still recorded, since it was entered before it threw.
    const Step steps[] = {
        {"a missing method", [] { return NativeLauncher::push(10, "text", 0), false; }, false, {}},
        {"a method after it",
         [] { return NativeLauncher::showPanelView1(), false; },
         false,
         {"showPanelView1()"}},
        {"a missing question answers false",
         [] { return NativeLauncher::isLoadedRewardedVideoAd(); },
         false,
         {}},
        {"a question after it",
         [] { return NativeLauncher::isFinishRewardedVideoAd(); },
         true,
         {"isFinishRewardedVideoAd()"}},
        {"a method that throws",
         [] { return NativeLauncher::hidePanelView1(), false; },
         false,
         {"hidePanelView1()"}},
        {"a method after the throw",
         [] { return NativeLauncher::cancel(), false; },
         false,
         {"deletePush(1)"}},
        {"another missing method", [] { return NativeLauncher::showPanelView2(), false; }, false, {}},
    };
    runAsLeanActivity([&] {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            // The operation has to run first, as the two checks after it look at what it left
            // behind.
            EXPECT_EQ(step.operation(), step.answer);
            EXPECT_FALSE(env()->ExceptionCheck());
            EXPECT_EQ(takeCalls(lean), step.received);
        }
    });
    EXPECT_TRUE(takeCalls(activity()).empty());  // the class-path activity was never asked
}

// The same native call reaches showHeaderBanner before GAME_CLEAR is complete and
// showHeaderAdBanner after it. The record is taken in between, so each check sees one call.
TEST_F(NativeLauncherGameJvmTest, TheHeaderBannerIsTheAdBannerOnceTheGameWasCleared) {
    NativeLauncher::showHeaderBanner();
    EXPECT_EQ(takeCalls(activity()), Calls{"showHeaderBanner()"});
    ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType::GAME_CLEAR);
    NativeLauncher::showHeaderBanner();
    EXPECT_EQ(takeCalls(activity()), Calls{"showHeaderAdBanner()"});
}

// Both languages are set explicitly and both calls are compared in one record, so the order
// matters: the Japanese text first, then the English one.
TEST_F(NativeLauncherGameJvmTest, TheShareTextFollowsTheDeviceLanguage) {
    ember::Application::setCurrentLanguage(ember::LanguageType::JAPANESE);
    NativeLauncher::openTweetDialog();
    ember::Application::setCurrentLanguage(ember::LanguageType::ENGLISH);
    NativeLauncher::openTweetDialog();
    EXPECT_EQ(takeCalls(activity()),
              (Calls{"openTweetDialog(" + quoted(NativeLauncher::TWEET_MESSAGE) + ")",
                     "openTweetDialog(" + quoted(NativeLauncher::EN_TWEET_MESSAGE) + ")"}));
}

}  // namespace
}  // namespace sumiro::jvm

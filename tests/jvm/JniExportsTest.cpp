/*
 * Calls the game library's native methods from the Java side and checks what they do in the
 * launched game. Small callers in the fixture look a method up on the activity, call it and fail
 * the test when a Java exception is pending afterwards. Most effects are then read on the C++
 * side: layers on the current scene, a row of a saved table, or the collected log lines. Tests
 * that change static settings give them a fixed value again at the end.
 */
#include <fstream>
#include <string>
#include <vector>

#include "JavaVmFixture.h"
#include "Manager/AdManager.h"
#include "Manager/SceneManager.h"
#include "Screens/FrameLayer.h"
#include "Screens/HintViewLayer.h"
#include "Screens/Scene.h"
#include "ember/Application.h"
#include "ember/Stage.h"
#include "ember/TextWidget.h"

namespace sumiro::jvm {
namespace {

// The exports, called as the activity calls them: through its native methods, which the VM
// binds by name in the loaded game library.
class JniExportsTest : public GameVmTest {
protected:
    void callVoid(const char* method) {
        env()->CallStaticVoidMethod(activity(), env()->GetStaticMethodID(activity(), method, "()V"));
        EXPECT_FALSE(env()->ExceptionCheck()) << method;
    }
    bool isJapan() {
        const jboolean japan = env()->CallStaticBooleanMethod(
            activity(), env()->GetStaticMethodID(activity(), "isJapan", "()Z"));
        EXPECT_FALSE(env()->ExceptionCheck());
        return japan == JNI_TRUE;
    }
    void executeCpp(jstring text) {
        jmethodID method = env()->GetStaticMethodID(activity(), "executeCpp", "(Ljava/lang/String;)V");
        env()->CallStaticVoidMethod(activity(), method, text);
        EXPECT_FALSE(env()->ExceptionCheck());
    }

    // The current scene layer's children of that class at that depth.
    template <class T>
    static std::vector<T*> onScene(int depth) {
        // Looks at direct children only. The cast also accepts classes derived from T, so the
        // depth is what tells apart layers of related classes.
        std::vector<T*> found;
        for (ember::Node* child : SceneManager::getInstance()->currentScene->getChildren()) {
            auto* typed = dynamic_cast<T*>(child);
            if (typed && child->getLocalZOrder() == depth) found.push_back(typed);
        }
        return found;
    }

    // The line of a saved table that starts with the id ("" when missing).
    std::string savedRow(const std::string& table, const std::string& id) const {
        // The comma after the id makes the match exact: "3001," does not match a row that starts
        // with 30012. A file that can't be opened yields no lines and so the empty string.
        std::ifstream in(writable / table, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(id + ",", 0) == 0) return line;
        }
        return "";
    }
};

TEST_F(JniExportsTest, ProvideIncentiveOpensTheHintViewAndSavesWithoutTouchingTheRewardState) {
    // Set to 1 beforehand, so that an export that cleared the state to 0 would be noticed.
    AdManager::RewardADState = 1;
    callVoid("provideIncentive");
    EXPECT_EQ(onScene<HintViewLayer>(120).size(), 1u);
    const std::string row = savedRow("Hint.csv", "3001");
    EXPECT_TRUE(row.ends_with(",1")) << "the first hint is saved unlocked: " << row;
    EXPECT_EQ(AdManager::RewardADState, 1);
    AdManager::RewardADState = 0;
}

TEST_F(JniExportsTest, ShowFrameLayerPutsExactlyOnePopupOnScreen) {
    callVoid("showFrameLayer");
    ember::Stage::getInstance()->advance(2);  // the opening fade
    const auto popups = onScene<FrameLayer>(100);
    // Both asserts stop the test early, since going on would index an empty list or use a null
    // pointer.
    ASSERT_EQ(popups.size(), 1u);
    auto* text = dynamic_cast<ember::TextWidget*>(popups[0]->findDescendantByName("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "暂无广告。");
}

TEST_F(JniExportsTest, IsJapanFollowsTheEngineLanguage) {
    const struct {
        ember::LanguageType language;
        bool japan;
    } cases[] = {{ember::LanguageType::JAPANESE, true},
                 {ember::LanguageType::CHINESE, false},
                 {ember::LanguageType::ENGLISH, false},
                 {ember::LanguageType::OTHER, false}};
    // The language is set in the engine while the answer comes back through Java, so each case
    // covers the whole way.
    for (const auto& c : cases) {
        ember::Application::setCurrentLanguage(c.language);
        EXPECT_EQ(isJapan(), c.japan) << static_cast<int>(c.language);
    }
    // The setting is static and outlives this test, so it gets a fixed value for those that
    // follow.
    ember::Application::setCurrentLanguage(ember::LanguageType::ENGLISH);
}

TEST_F(JniExportsTest, ExecuteCppLogsTheTextAsItIsNeverAsAFormat) {
    // Used as a format, these texts would be altered or would read arguments that were never
    // passed. The emoji lies outside the 16-bit range: Java holds it as two surrogates, and JNI's
    // modified UTF-8 encodes each of them separately, so the text has to be converted properly in
    // both directions to come back the same.
    for (const std::string text : {"%s%n", "%x %d %p", "100% done", "暂无广告。😀", "", "plain"}) {
        logLines.clear();
        jstring java = javaString(text);
        executeCpp(java);
        env()->DeleteLocalRef(java);
        // Comparing the whole list also demands exactly one line per call, even for the empty
        // text.
        EXPECT_EQ(logLines, std::vector<std::string>{text});
    }
}

TEST_F(JniExportsTest, ExecuteCppIgnoresANullString) {
    logLines.clear();
    executeCpp(nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("ignored"), std::string::npos) << logLines[0];
    // A second call with a real string shows that the null left nothing behind that would disturb
    // later calls.
    jstring next = javaString("still works");
    executeCpp(next);
    env()->DeleteLocalRef(next);
    EXPECT_EQ(loggedExactly("still works"), 1);
}

}  // namespace
}  // namespace sumiro::jvm

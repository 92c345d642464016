/*
 * Runs a small application through the host and checks its life: launch, frames, background,
 * foreground and shutdown. The application writes each hook it gets into a global string, since
 * the host creates the object itself and the test cannot hand it a recorder.
 */
#include "EngineFixture.h"
#include "ember/Application.h"
#include "ember/Host.h"
#include "ember/View.h"

using namespace ember;

namespace {

std::string g_calls;

class RecordingApp : public Application {
public:
    void initGLContextAttrs() override {
        // The text differs when a view already exists, so the expected string also proves that the
        // attributes are asked for before the view is made.
        g_calls += Stage::getInstance()->getView() ? "attrs-after-view " : "attrs ";
        setGLContextAttrs({8, 8, 8, 8, 24, 8});
    }
    bool applicationDidFinishLaunching() override {
        g_calls += "launch ";
        Stage::getInstance()->runWithScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { g_calls += "background "; }
    void applicationWillEnterForeground() override { g_calls += "foreground "; }
};

class HostTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The base setup has already started a scene; the stage is emptied again because here the
        // application starts its own.
        stage()->reset();
        g_calls.clear();
    }
};

TEST_F(HostTest, CreatesOneDelegateAndCallsTheHooksInOrder) {
    Host host;
    ASSERT_TRUE(host.launch<RecordingApp>());
    EXPECT_EQ(Application::getInstance(), host.getApplication());
    EXPECT_EQ(Application::getGLContextAttrs().depthBits, 24);
    host.stepFrames(3);
    host.enterBackground();
    host.enterForeground();
    EXPECT_EQ(g_calls, "attrs launch background foreground ");
    EXPECT_EQ(stage()->getFrameCount(), 3u);
    EXPECT_FALSE(host.launch<RecordingApp>());  // exactly one delegate
    host.shutdown();
    EXPECT_EQ(Application::getInstance(), nullptr);
    EXPECT_EQ(stage()->getRunningScene(), nullptr);
}

TEST_F(HostTest, TheLanguageIsSettableAndNotJapaneseByDefault) {
    Host host;
    host.launch<RecordingApp>();
    EXPECT_NE(host.getApplication()->getCurrentLanguage(), LanguageType::JAPANESE);
    Application::setCurrentLanguage(LanguageType::JAPANESE);
    EXPECT_EQ(host.getApplication()->getCurrentLanguage(), LanguageType::JAPANESE);
    // The language is set through a static call and outlives the host, so it is put back from
    // Japanese for tests that run later.
    Application::setCurrentLanguage(LanguageType::ENGLISH);
}

}  // namespace

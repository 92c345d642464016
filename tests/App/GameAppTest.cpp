#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "App/GameApp.h"
#include "Data/Constants.h"
#include "GameFixture.h"
#include "Screens/TitleScene.h"
#include "ember/Application.h"
#include "ember/FileUtils.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/View.h"

namespace {

using sumiro::test::GameFixture;

class GameAppTest : public GameFixture {};

TEST_F(GameAppTest, LaunchSetsUpTheSurfaceAndRunsTheTitle) {
    launch();
    auto* stage = ember::Stage::getInstance();
    const ember::GLContextAttrs attrs = ember::Application::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                                attrs.depthBits, attrs.stencilBits}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
    ASSERT_NE(stage->getView(), nullptr);
    EXPECT_EQ(stage->getView()->getName(), "DezoreDaro");
    EXPECT_EQ(stage->getView()->getDesignResolutionSize().width, 640);
    EXPECT_EQ(stage->getView()->getDesignResolutionSize().height, 1136);
    EXPECT_EQ(stage->getAnimationInterval(), 0.016666668f);

    ASSERT_NE(stage->getRunningScene(), nullptr);
    ASSERT_EQ(stage->getRunningScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<TitleScene*>(stage->getRunningScene()->getChildren()[0]), nullptr);
    EXPECT_FALSE(stage->isTransitionRunning());
}

TEST_F(GameAppTest, SearchFoldersAreAppendedInListOrderAfterTheExistingOnes) {
    auto* files = ember::FileUtils::getInstance();
    files->addSearchPath("already/there");
    const size_t before = files->getSearchPaths().size();
    launch();

    const auto& paths = files->getSearchPaths();
    ASSERT_EQ(paths.size(), before + std::size(Constants::SearchPath::LIST));
    EXPECT_NE(paths[before - 1].find("already/there"), std::string::npos);
    size_t i = before;
    for (const auto& folder : Constants::SearchPath::LIST) {
        const std::string expected = std::string(folder);
        EXPECT_EQ(paths[i].substr(paths[i].size() - expected.size() - 1), expected + "/") << i;
        ++i;
    }
}

TEST_F(GameAppTest, ANameInTwoFoldersResolvesToTheEarlierFolder) {
    const auto root = writable() / "pack";
    for (const char* folder : {"res/TitleScene", "res/CsvData"}) {
        std::filesystem::create_directories(root / folder);
        std::ofstream(root / folder / "twice.txt") << folder;
    }
    ember::FileUtils::getInstance()->setResourceRoot(root.string());
    launch();
    EXPECT_EQ(ember::FileUtils::getInstance()->getStringFromFile("twice.txt"), "res/TitleScene");
}

TEST_F(GameAppTest, AnExistingViewIsKept) {
    auto* stage = ember::Stage::getInstance();
    ember::View* mine = ember::View::create("phone", ember::Rect(0, 0, 1080, 1920), 2.0f);
    stage->setView(mine);
    launch();
    EXPECT_EQ(stage->getView(), mine);
    EXPECT_EQ(mine->getName(), "phone");
    EXPECT_EQ(mine->getFrameSize().width, 1080);
    EXPECT_EQ(mine->getDesignResolutionSize().width, 640);
    EXPECT_EQ(stage->getAnimationInterval(), 0.016666668f);
    EXPECT_EQ(ember::FileUtils::getInstance()->getSearchPaths().size(),
              1 + std::size(Constants::SearchPath::LIST));
}

}  // namespace

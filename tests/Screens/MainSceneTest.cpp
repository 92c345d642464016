/*
 * Checks that the starter scene wraps a single layer, which shows the content of its scene file or
 * stays empty when that file is not found.
 */
#include "Screens/MainScene.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ember/FileUtils.h"
#include "ember/Scene.h"

namespace {

using sumiro::test::LogLines;

class MainSceneTest : public sumiro::test::GameFixture {};

TEST_F(MainSceneTest, TheStarterSceneHoldsOneLayerShowingItsFile) {
    // The file is found only through this search path; the next test leaves it out to get the
    // failure.
    ember::FileUtils::getInstance()->addSearchPath("res");
    ember::Scene* scene = MainScene::createScene();
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* starter = dynamic_cast<MainScene*>(scene->getChildren().front());
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(starter->getChildrenCount(), 1u);
    EXPECT_NE(starter->getChildren().front()->getChildByName("title"), nullptr);
    EXPECT_EQ(starter->getContentSize(), ember::Size(640, 1136));
}

TEST_F(MainSceneTest, WithoutItsFileTheLayerStaysEmpty) {
    LogLines logs;
    ember::Scene* scene = MainScene::createScene();
    // A missing file still yields a scene with its layer, and the log names the file.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildren().front()->getChildrenCount(), 0u);
    EXPECT_TRUE(logs.contains("MainScene.csb"));
}

}  // namespace

/*
 * Drives the scene manager through a launched game and checks which layer it makes current, which
 * physics scene holds that layer and how the stage behaves during a fade. Every test calls
 * launch() before it uses the manager, which leaves the title as the current layer and type. The
 * manager and the stage are singletons, so the checks read their state right after a call or after
 * seconds() has moved the game on. The contact test builds a small stack of object layers on the
 * game scene and raises contacts through the stage.
 */
#include "Manager/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Game/GameLayer.h"
#include "GameFixture.h"
#include "Screens/ClearScene.h"
#include "Screens/GameScene.h"
#include "Screens/TitleScene.h"
#include "ember/PhysicsWorld.h"
#include "ember/Scene.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::GameFixture;
using sumiro::test::LogLines;

// A host that counts the contacts handed to it.
class CountingHost : public GameLayer {
public:
    void onContactBegin(ember::PhysicsContact&) override { ++contacts; }
    int contacts = 0;
};

// The layer comes back autoreleased, so each caller hands it to a parent at once and never deletes
// it.
template <class T>
T* makeLayer() {
    auto* layer = new T();
    layer->initWithColor(ember::Color4B(0, 0, 0, 0));
    layer->autorelease();
    return layer;
}

class SceneManagerTest : public GameFixture {
protected:
    SceneManager* manager = SceneManager::getInstance();
    ember::Stage* stage = ember::Stage::getInstance();
};

TEST_F(SceneManagerTest, BuildsEachTypeIntoAPhysicsSceneAndMakesItCurrent) {
    launch();
    struct Case {
        SceneManager::SceneType type;
        bool (*isType)(Vantor::Scene*);
    };
    // GAME comes first because the launch has already made TITLE current. This way each round
    // changes the type, and the last round has to build the title anew.
    const Case cases[] = {
        {SceneManager::GAME, [](Vantor::Scene* s) { return dynamic_cast<GameScene*>(s) != nullptr; }},
        {SceneManager::CLEAR, [](Vantor::Scene* s) { return dynamic_cast<ClearScene*>(s) != nullptr; }},
        {SceneManager::TITLE, [](Vantor::Scene* s) { return dynamic_cast<TitleScene*>(s) != nullptr; }},
    };
    for (const Case& c : cases) {
        ember::Scene* scene = manager->scene(c.type);
        ASSERT_NE(scene, nullptr);
        EXPECT_NE(scene->getPhysicsWorld(), nullptr);
        EXPECT_EQ(manager->physicsScene, scene);
        EXPECT_EQ(manager->getSceneType(), c.type);
        EXPECT_TRUE(c.isType(manager->currentScene));
        EXPECT_EQ(manager->currentScene->getParent(), scene);
    }
}

TEST_F(SceneManagerTest, AnUnknownTypeLogsAndBuildsNothing) {
    expectAssert("error::未定義のシーンです。");
    launch();
    Vantor::Scene* before = manager->currentScene;
    LogLines log;
    // Neither number is a scene type. The direct build has to return null, and the fade must not
    // start a transition.
    EXPECT_EQ(manager->scene(static_cast<SceneManager::SceneType>(7)), nullptr);
    manager->sceneWithFade(static_cast<SceneManager::SceneType>(-1));
    EXPECT_TRUE(log.contains("Assert failed: error::未定義のシーンです。"));
    // The prefix ends before the line number, so moving the assertion within its source keeps the
    // test passing, while a path that starts with a build directory fails it.
    const std::string where = "Classes/Manager/SceneManager.cpp function:scene line:";
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [&where](const std::string& line) {
        return line.starts_with(where);
    })) << "named from the source root";
    EXPECT_EQ(manager->currentScene, before);
    EXPECT_EQ(manager->getSceneType(), SceneManager::TITLE);
    EXPECT_FALSE(stage->isTransitionRunning());
}

TEST_F(SceneManagerTest, TheNewLayerIsCurrentFromTheStartOfTheFadeWhileTheOldOneRuns) {
    launch();
    Vantor::Scene* title = manager->currentScene;
    manager->sceneWithFade(SceneManager::GAME, 2.0f);
    EXPECT_NE(dynamic_cast<GameScene*>(manager->currentScene), nullptr);
    EXPECT_TRUE(stage->isTransitionRunning());
    EXPECT_TRUE(title->isRunning());
    // 1.9 s ends just short of the 2 s fade and the next 0.2 s passes its end, so the title has to
    // keep running for nearly the whole fade.
    seconds(1.9);
    EXPECT_TRUE(title->isRunning());
    seconds(0.2);
    EXPECT_FALSE(stage->isTransitionRunning());
}

TEST_F(SceneManagerTest, ASecondChangeDuringAFadeWinsAndLeavesOneScene) {
    launch();
    manager->sceneWithFade(SceneManager::GAME);
    seconds(1.0);
    // The first fade is still under way after 1 s. The 2.1 s below count from this second call,
    // and the scene left running must be the one built last.
    manager->sceneWithFade(SceneManager::CLEAR);
    EXPECT_NE(dynamic_cast<ClearScene*>(manager->currentScene), nullptr);
    seconds(2.1);
    EXPECT_FALSE(stage->isTransitionRunning());
    ASSERT_NE(stage->getRunningScene(), nullptr);
    EXPECT_EQ(stage->getRunningScene(), manager->physicsScene);
    EXPECT_EQ(manager->currentScene->getParent(), stage->getRunningScene());
}

TEST_F(SceneManagerTest, GravityGoesToTheLastBuiltWorld) {
    launch();
    manager->setGravity(ember::Vec2(0, -500), 0.75f);
    ember::PhysicsWorld* world = manager->physicsScene->getPhysicsWorld();
    EXPECT_EQ(world->getGravity().y, -500);
    EXPECT_EQ(world->getSpeed(), 0.75f);
}

TEST_F(SceneManagerTest, ContactsReachOnlyAGameHostOnTopOfTheGameScene) {
    launch();
    EXPECT_TRUE(stage->raiseContactBegin());  // title: accepted, nothing else

    manager->sceneWithFade(SceneManager::GAME);
    seconds(2.1);
    auto* game = dynamic_cast<GameScene*>(manager->currentScene);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(stage->raiseContactBegin());  // empty stack

    auto* room = makeLayer<ObjectLayer>();
    game->addChild(room);
    game->addObjectLayer(room);
    auto* gameHost = makeLayer<CountingHost>();
    room->addChild(gameHost);
    game->addObjectLayer(gameHost);
    EXPECT_TRUE(stage->raiseContactBegin());
    EXPECT_EQ(gameHost->contacts, 1);

    auto* closeUp = makeLayer<ObjectLayer>();
    gameHost->addChild(closeUp);
    game->addObjectLayer(closeUp);
    // The close-up now covers the host, so the contact is still accepted but the count stays at 1.
    EXPECT_TRUE(stage->raiseContactBegin());
    EXPECT_EQ(gameHost->contacts, 1);
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "App/BaseLayer.h"
#include "App/StandInActivity.h"
#include "Data/Condition.h"
#include "Data/Item.h"
#include "GameFixture.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Objects/ClockInput.h"
#include "Objects/DarumaInput.h"
#include "Objects/ObjectLayer.h"
#include "Screens/GameScene.h"
#include "ember/Audio.h"
#include "ember/FileUtils.h"
#include "ember/Widget.h"

namespace sumiro::test {

/// The game scene of a later game (tutorial seen) with the room on its stack; the close-ups of
/// the right wall are opened on the room as the room's taps open them.
class RightWallFixture : public GameFixture {
protected:
    using Type = ProgressManager::ConditionType;

    void SetUp() override {
        GameFixture::SetUp();
        ItemManager::destroyInstance();  // its handles read the tables the fixture has just renewed
        restartEntries();
        launch();
        complete(Type::TUTORIAL);
        SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
        seconds(2.1);
        game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
        ASSERT_NE(game, nullptr);
        ember::Audio::getInstance()->clearCalls();
        StandInActivity::getInstance().clearCalls();
    }
    void TearDown() override {
        restartEntries();
        GameFixture::TearDown();
        ItemManager::destroyInstance();
    }
    // The lock entries live for the process.
    static void restartEntries() {
        ClockInput::currentAngles = ClockInput::DEFAULT_ANGLES;
        DarumaInput::currentMacaroons = DarumaInput::defaultMacaroons;
    }

    /// Adds a new close-up to the room; no frame has run yet.
    template <class T>
    T* open() {
        T* view = T::create();
        EXPECT_NE(view, nullptr);
        if (view) game->getObjectLayers().at(0)->addChild(view);
        return view;
    }
    /// The same, past the opening fade, ready for taps.
    template <class T>
    T* openReady() {
        T* view = open<T>();
        frames(2);
        return view;
    }
    ObjectLayer* top() const { return game->getObjectLayers().back(); }
    /// Pops the top close-up as the back button does, past its closing fade.
    void closeTop() {
        game->removeObjectLayer();
        frames(2);
    }

    static ember::Widget* front(const ObjectLayer* view) { return view->getViews().front(); }
    static ember::Widget* part(const ObjectLayer* view, const std::string& name) {
        return front(view)->getChildByName<ember::Widget>(name);
    }

    /// From now on the close-ups load the damaged stand-ins of the test data, which lack parts.
    static void useDamagedFiles() {
        auto* files = ember::FileUtils::getInstance();
        files->resetSearchPaths();
        files->addSearchPath(
            (std::filesystem::path(SUMIRO_TEST_DATA) / "Objects" / "damagedrightwall").string());
    }

    static void complete(Type condition) { ProgressManager::getInstance()->complateCondition(condition); }
    static bool isComplete(Type condition) {
        return ProgressManager::getInstance()->getCondition(condition)->isComplate();
    }
    static bool hasGot(ItemManager::ItemType item) {
        return ItemManager::getInstance()->getItem(item)->isGet();
    }

    /// The factor, in percent, of each time the effect was played since the test began (the
    /// effects setting is 100 %).
    static std::vector<int> played(const std::string& file) {
        std::vector<int> factors;
        for (const auto& call : ember::Audio::getInstance()->getCalls()) {
            if (call.command == "playEffect" && call.file == file)
                factors.push_back(static_cast<int>(std::lround(call.state.effectsVolume * 100)));
        }
        return factors;
    }

    GameScene* game = nullptr;
};

}  // namespace sumiro::test

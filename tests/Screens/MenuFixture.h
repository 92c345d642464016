#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "Data/Condition.h"
#include "GameFixture.h"
#include "Manager/AdManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Screens/GameScene.h"
#include "Screens/MenuLayer.h"
#include "ember/Audio.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace sumiro::test {

/// The game scene of a later game (tutorial seen) with the room on its stack, full volumes,
/// and the activity's and the audio's records cleared. openMenu() taps the item bar's button.
class MenuFixture : public GameFixture {
protected:
    using Names = std::vector<std::string>;
    static constexpr int kMenuFadeFrames = 30;  // 0.5 s
    /// Where the item bar's menu button is.
    static constexpr ember::Vec2 kMenuButton{590, 1056};

    void SetUp() override {
        GameFixture::SetUp();
        ItemManager::destroyInstance();
        launch();
        ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType::TUTORIAL);
        SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
        seconds(2.1);
        game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
        ASSERT_NE(game, nullptr);
        AdManager::RewardADState = 0;
        activity().reset();
        ember::Audio::getInstance()->clearCalls();
    }
    void TearDown() override {
        AdManager::RewardADState = 0;
        activity().reset();
        GameFixture::TearDown();
        ItemManager::destroyInstance();
    }

    static StandInActivity& activity() { return StandInActivity::getInstance(); }
    /// The Java methods asked for since the last call, oldest first.
    static Names asked() {
        Names names;
        for (const auto& call : activity().getCalls())
            names.push_back(call.method);
        activity().clearCalls();
        return names;
    }
    static bool wasAsked(const Names& names, const std::string& method) {
        return std::find(names.begin(), names.end(), method) != names.end();
    }

    /// The menu the item bar's button opened; its opening fade and block are over.
    MenuLayer* openMenu() {
        tapAt(kMenuButton);
        MenuLayer* menu = last<MenuLayer>();
        EXPECT_NE(menu, nullptr);
        frames(kMenuFadeFrames + 1);
        return menu;
    }

    /// The last child of the game scene's layer of the kind, or nullptr.
    template <class T>
    T* last() const {
        T* found = nullptr;
        for (ember::Node* child : game->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) found = typed;
        }
        return found;
    }
    template <class T>
    int count() const {
        int n = 0;
        for (ember::Node* child : game->getChildren())
            n += dynamic_cast<T*>(child) ? 1 : 0;
        return n;
    }

    /// A tap at the centre of a widget.
    void tap(const ember::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        const ember::Size size = widget->getContentSize();
        tapAt(widget->convertToWorldSpace(ember::Vec2(size.width / 2, size.height / 2)));
    }
    /// A widget anywhere under the node, found by name.
    static ember::Widget* widget(const ember::Node* under, const std::string& name) {
        return dynamic_cast<ember::Widget*>(under->findDescendantByName(name));
    }

    /// The factor, in percent, of each time the effect was played since the last clearCalls().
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

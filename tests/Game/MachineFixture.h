#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Data/Condition.h"
#include "Data/Item.h"
#include "Game/GameLayer.h"
#include "GameFixture.h"
#include "Manager/CsvManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Objects/ObjectLayer.h"
#include "Screens/GameScene.h"
#include "Screens/ItemListLayer.h"
#include "ember/Audio.h"
#include "ember/Button.h"
#include "ember/Node.h"
#include "ember/Stage.h"

namespace sumiro::test {

/// A later game (tutorial seen) entered from saved items and conditions, with helpers for the
/// game machine, its host and the two games: opening close-ups on the room, selecting items,
/// tapping parts and reading the sounds and the music.
class MachineFixture : public GameFixture {
protected:
    using Type = ProgressManager::ConditionType;
    using Item = ItemManager::ItemType;

    void SetUp() override {
        GameFixture::SetUp();
        ItemManager::destroyInstance();  // its handles read the tables the fixture has just renewed
        launch();
    }
    void TearDown() override {
        GameFixture::TearDown();
        ItemManager::destroyInstance();
    }

    /// Saves the items as got (in the bar) and the conditions as complete, then enters the game
    /// scene past its fade with no sound recorded yet.
    void enterGame(const std::vector<Item>& got = {}, const std::vector<Type>& complete = {}) {
        auto* progress = ProgressManager::getInstance();
        progress->complateCondition(Type::TUTORIAL);
        for (Type condition : complete)
            progress->complateCondition(condition);
        for (Item item : got)
            ItemManager::getInstance()->getItem(item)->obtainItem();
        CsvManager::getInstance()->saveAll();
        SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
        seconds(2.1);
        game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
        ASSERT_NE(game, nullptr);
        ember::Audio::getInstance()->clearCalls();
    }

    /// Adds a new close-up to the room and runs past its opening.
    template <class T>
    T* openOnRoom(T* view) {
        EXPECT_NE(view, nullptr);
        if (view) game->getObjectLayers().at(0)->addChild(view);
        frames(2);
        return view;
    }
    ObjectLayer* top() const { return game->getObjectLayers().back(); }
    size_t stackSize() const { return game->getObjectLayers().size(); }

    /// Selects the item in the bar, as a tap on its slot does.
    void select(Item item) {
        ItemListLayer* bar = game->getItemListLayer();
        ASSERT_NE(bar, nullptr);
        ember::Node* slots = bar->getItemButtons().at(0)->getParent();
        tapAt(slots->convertToWorldSpace(bar->getItemPosition(item)));
        frames(1);
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), item);
    }
    /// A tap on the middle of the node.
    void tapOn(const ember::Node* node) {
        ASSERT_NE(node, nullptr);
        const ember::Size size = node->getContentSize();
        tapAt(node->convertToWorldSpace(ember::Vec2(size.width / 2, size.height / 2)));
    }
    /// Presses the game scene's back button.
    void pressBack() { tapAt(ember::Vec2(320, 836)); }

    static void complete(Type condition) { ProgressManager::getInstance()->complateCondition(condition); }
    static bool isComplete(Type condition) {
        return ProgressManager::getInstance()->getCondition(condition)->isComplate();
    }
    static bool isUsed(Item item) { return ItemManager::getInstance()->getItem(item)->isUse(); }

    /// The factor, in percent, of each time the effect was played since the game was entered
    /// (the effects setting is 100 %).
    static std::vector<int> played(const std::string& file) {
        std::vector<int> factors;
        for (const auto& call : ember::Audio::getInstance()->getCalls()) {
            if (call.command == "playEffect" && call.file == file)
                factors.push_back(static_cast<int>(std::lround(call.state.effectsVolume * 100)));
        }
        return factors;
    }
    /// The track playing now, "" when none.
    static std::string music() {
        const auto& state = ember::Audio::getInstance()->getState();
        return state.playing ? state.music : "";
    }
    /// Whether a touch at the point would be taken by an input blocker.
    bool isBlocked() const {
        for (ember::Node* child : SceneManager::getInstance()->currentScene->getChildren()) {
            if (child->getGlobalZOrder() >= 1000 && dynamic_cast<BaseLayer*>(child)) return true;
        }
        return false;
    }

    GameScene* game = nullptr;
};

}  // namespace sumiro::test

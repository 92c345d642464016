#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Data/Item.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Objects/AltarInput.h"
#include "RightWallFixture.h"
#include "Screens/GameScene.h"
#include "Screens/ItemListLayer.h"
#include "ember/Button.h"
#include "ember/FileUtils.h"
#include "ember/Particle.h"

namespace sumiro::test {

/// The game scene of RightWallFixture, for the close-ups of the back wall: items held and
/// selected as the player does it, the back button and the input blockers.
class BackWallFixture : public RightWallFixture {
protected:
    using Group = ProgressManager::FusumaType;

    void TearDown() override {
        AltarInput::currentPasswords = AltarInput::DEFAULT_PASSWORDS;
        RightWallFixture::TearDown();
    }

    /// Puts the item into the bar and selects it with a tap on its slot.
    void select(ItemManager::ItemType item) {
        if (ItemManager::getInstance()->getCurrentItemType() == item)
            return;  // a second tap opens its close-up
        ItemListLayer* bar = game->getItemListLayer();
        bar->addItem(item, false);
        for (ember::Button* slot : bar->getItemButtons()) {
            if (slot->getTag() == item) tapAt(slot->convertToWorldSpace(ember::Vec2(40, 40)));
        }
        frames(1);
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), item);
    }
    static void use(ItemManager::ItemType item) {
        Item* handle = ItemManager::getInstance()->getItem(item);
        handle->obtainItem();
        handle->use();
    }
    static bool hasUsed(ItemManager::ItemType item) {
        return ItemManager::getInstance()->getItem(item)->isUse();
    }

    static int bits(Group group) { return ProgressManager::getInstance()->getFusumaVlaue(group); }
    static void store(Group group, int openBits) {
        ProgressManager::getInstance()->setFusumaValue(group, openBits);
    }

    bool backLocked() const {
        auto* footer = game->getChildren().front()->getChildByName("footer");
        return !footer->getChildByName<ember::Button>("back")->isTouchEnabled();
    }
    /// Whether an input blocker (shared or separate) stands on the game scene.
    bool blocked() const {
        for (ember::Node* child : game->getChildren()) {
            if (dynamic_cast<BaseLayer*>(child) && child->getGlobalZOrder() == 1000) return true;
        }
        return false;
    }
    /// From now on the close-ups load the damaged stand-ins of the test data, which lack parts.
    static void useDamagedBackWallFiles() {
        auto* files = ember::FileUtils::getInstance();
        files->resetSearchPaths();
        files->addSearchPath(
            (std::filesystem::path(SUMIRO_TEST_DATA) / "Objects" / "damagedbackwall").string());
    }
    size_t openLayers() const { return game->getObjectLayers().size(); }

    /// The child of a part, e.g. a stick's "fire".
    static ember::Node* partOf(const ObjectLayer* view, const std::string& parent, const std::string& name) {
        return part(view, parent)->getChildByName(name);
    }
    static ember::Particle* particleOf(const ObjectLayer* view, const std::string& parent) {
        return dynamic_cast<ember::Particle*>(partOf(view, parent, "particle"));
    }
};

}  // namespace sumiro::test

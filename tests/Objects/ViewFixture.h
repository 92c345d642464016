#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "App/BaseLayer.h"
#include "Data/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Objects/AltarInput.h"
#include "Objects/FusumaKokeshi.h"
#include "Objects/FusumaUchiwaInput.h"
#include "Objects/KokeshiShelf.h"
#include "RightWallFixture.h"
#include "Screens/ItemListLayer.h"
#include "ember/Button.h"
#include "ember/FileUtils.h"

namespace sumiro::test {

/// The game scene of RightWallFixture for the shelf, doll, chime, watermelon and tissue views:
/// their lock entries start afresh, and items can be put into the bar and selected.
class ViewFixture : public RightWallFixture {
protected:
    void SetUp() override {
        restartViewEntries();
        RightWallFixture::SetUp();
    }
    void TearDown() override {
        restartViewEntries();
        RightWallFixture::TearDown();
    }
    static void restartViewEntries() {
        KokeshiShelf::currentKokeshiShelf = KokeshiShelf::DEFAULT_KOKESHI_SHELF;
        FusumaKokeshi::currentColorTypes = FusumaKokeshi::DEFAULT_COLOR_TYPES;
        FusumaUchiwaInput::currentAngles = FusumaUchiwaInput::DEFAULT_ANGLES;
        AltarInput::currentPasswords = AltarInput::DEFAULT_PASSWORDS;
    }

    /// Puts the item into the first free slot of the bar and selects it with a tap.
    void select(ItemManager::ItemType item) {
        ItemListLayer* bar = game->getItemListLayer();
        const int slot = bar->getCurrentItemCount();
        bar->addItem(item, false);
        tapAt(bar->getItemButtons().at(static_cast<size_t>(slot))->convertToWorldSpace(ember::Vec2(40, 40)));
        frames(1);
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), item);
    }
    static void use(ItemManager::ItemType item) { ItemManager::getInstance()->getItem(item)->use(); }
    static bool hasUsed(ItemManager::ItemType item) {
        return ItemManager::getInstance()->getItem(item)->isUse();
    }

    /// Whether a blocker stands on the game scene (the shared block or a separate one).
    static bool isBlocked() {
        for (ember::Node* child : SceneManager::getInstance()->currentScene->getChildren()) {
            if (dynamic_cast<BaseLayer*>(child) && child->getGlobalZOrder() == 1000) return true;
        }
        return false;
    }
    /// Whether the game scene's back button is locked.
    bool backLocked() const {
        auto* footer = game->getChildren().front()->getChildByName("footer");
        return !footer->getChildByName<ember::Button>("back")->isTouchEnabled();
    }

    /// From now on the close-ups load the damaged stand-ins of the named test-data folder.
    static void useDamagedFiles(const std::string& folder) {
        auto* files = ember::FileUtils::getInstance();
        files->resetSearchPaths();
        files->addSearchPath((std::filesystem::path(SUMIRO_TEST_DATA) / "Objects" / folder).string());
    }
};

}  // namespace sumiro::test

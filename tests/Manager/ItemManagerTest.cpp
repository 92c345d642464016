/*
 * Checks the item manager from three sides: the handle it keeps per row of Item.csv, the picture
 * name per item id, and the bar operations it passes on to the item bar of the current game scene.
 * The fixture launches the game to the title, so a test starts with no bar to reach and calls
 * showGameScene when it needs one. Handles read the shared table, so a test can change a cell or
 * run a bar operation and then see the effect through getItem.
 */
#include "Manager/ItemManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Common/CsvData.h"
#include "Data/Item.h"
#include "GameFixture.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Screens/GameScene.h"
#include "Screens/ItemListLayer.h"
#include "ember/AutoreleasePool.h"
#include "ember/PictureManifest.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::GameFixture;
using sumiro::test::LogLines;
using Type = ItemManager::ItemType;

// The game is launched (the title is the current scene layer) on the pack's default tables.
class ItemManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        items = ItemManager::getInstance();
    }

    // Runs a game scene at once and makes it the current scene layer.
    GameScene* showGameScene() {
        // Replacing the scene on the stage skips the fade, so currentScene can be read on the next
        // line. The cast gives nullptr when the current layer is of another type, which is why
        // callers assert on the result.
        ember::Stage::getInstance()->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
    }

    bool savedItemTable() const { return std::filesystem::exists(writable() / "Item.csv"); }

    ItemManager* items = nullptr;
};

TEST_F(ItemManagerTest, GetItemAnswersTheManagersHandleForTheRowAtItsPlace) {
    LogLines log;
    for (Type type :
         {Type::BATTERY_1, Type::DRIVER, Type(1019), Type(1100), Type::BONUS_BOX_VIEW, Type::BONUS_TREE_EX}) {
        const std::string id = std::to_string(type);
        Item* item = items->getItem(type);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->getId(), id);
        // The same pointer on a second call shows that the handle is kept, not built per call.
        EXPECT_EQ(items->getItem(type), item) << id;
        EXPECT_FALSE(item->isGet()) << id;
    }
    EXPECT_TRUE(log.lines().empty());

    // The handle reads the table as it is now.
    CsvManager::getInstance()->getCsvData("Item.csv")->setValue("1101", "isGet", "1");
    EXPECT_TRUE(items->getItem(Type::BONUS_BOX_VIEW)->isGet());
}

TEST_F(ItemManagerTest, GetItemOutsideTheTableLogsAndAnswersOneHandleThatReadsAsAMissingRow) {
    expectAssert("Item.csv holds no row");
    for (Type type : {Type::NONE, Type(1000), Type(1109), Type(-1), Type(5000)}) {
        const std::string id = std::to_string(type);
        LogLines log;
        Item* item = items->getItem(type);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_TRUE(log.contains("Item.csv holds no row " + id + " at its place")) << id;
        EXPECT_EQ(item->getId(), id);
        EXPECT_EQ(items->getItem(type), item) << id;
        // A missing row counts as both got and used, the reverse of a fresh row, which reads as
        // neither. Hint markers depend on this: one that names an absent item holds.
        EXPECT_TRUE(item->isGet() && item->isUse()) << id;
    }
}

TEST_F(ItemManagerTest, EveryItemHasItsPictureAndEveryPictureIsInThePack) {
    struct Case {
        int id;
        const char* picture;
    };
    // Ids without a picture of their own, such as 1000, 1109 and -1, fall back to bonus.jpg, while
    // 0 gives an empty name. Several ids may share one picture, as 1008 to 1010 do.
    const Case cases[] = {
        {0, ""},
        {1001, "battery.jpg"},
        {1002, "battery.jpg"},
        {1003, "cassete1.jpg"},
        {1004, "cassete2.jpg"},
        {1005, "miser.jpg"},
        {1006, "bonus.jpg"},
        {1007, "kokeshi.jpg"},
        {1008, "senkou_close.jpg"},
        {1009, "senkou_close.jpg"},
        {1010, "senkou_close.jpg"},
        {1011, "net.jpg"},
        {1012, "cutter.jpg"},
        {1013, "key.jpg"},
        {1014, "paper.jpg"},
        {1015, "hammer.jpg"},
        {1016, "match.jpg"},
        {1017, "knife.jpg"},
        {1018, "driver.jpg"},
        {1019, "bonus.jpg"},
        {1100, "bonus.jpg"},
        {1101, "bonus.jpg"},
        {1108, "bonus.jpg"},
        {1109, "bonus.jpg"},
        {-1, "bonus.jpg"},
        {1000, "bonus.jpg"},
    };
    auto* manifest = ember::PictureManifest::getInstance();
    for (const auto& c : cases) {
        const std::string picture = ItemManager::getItemFileName(Type(c.id));
        EXPECT_EQ(picture, c.picture) << c.id;
        if (!picture.empty()) {
            EXPECT_TRUE(manifest->contains(picture)) << picture;
        }
    }
    // This name comes from a constant and not from an item id, so it needs its own lookup.
    EXPECT_TRUE(manifest->contains(ItemManager::fileName::INSENCE_STICKER_OPEN));
}

// Every bar operation, with what a query answers when there is no bar.
struct Forwarder {
    // Has to match the method name in the manager's log line letter by letter, because the test
    // builds the expected message from it.
    const char* name;
    std::function<void(ItemManager*)> call;
};

const std::vector<Forwarder>& forwarders() {
    // Built on the first call and shared afterwards. The three queries carry their own check of
    // the neutral answer: NONE, a count of 0 and the zero position.
    static const std::vector<Forwarder> all{
        {"addItem", [](ItemManager* m) { m->addItem(Type::NET); }},
        {"removeItem", [](ItemManager* m) { m->removeItem(Type::NET); }},
        {"removeForItemListLayer", [](ItemManager* m) { m->removeForItemListLayer(Type::NET); }},
        {"getCurrentItemType", [](ItemManager* m) { EXPECT_EQ(m->getCurrentItemType(), Type::NONE); }},
        {"getCurrentItemCount", [](ItemManager* m) { EXPECT_EQ(m->getCurrentItemCount(), 0); }},
        {"getItemPosition",
         [](ItemManager* m) { EXPECT_EQ(m->getItemPosition(Type::NET), ember::Vec2::ZERO); }},
        {"loadTexture", [](ItemManager* m) { m->loadTexture(); }},
        {"setVisible", [](ItemManager* m) { m->setVisible(Type::NET, false); }},
        {"showItemViewLayer", [](ItemManager* m) { m->showItemViewLayer(Type::NET); }},
        {"output", [](ItemManager* m) { m->output(); }},
    };
    return all;
}

TEST_F(ItemManagerTest, WithoutAGameSceneAsTheCurrentLayerEveryBarOperationLogsAndDoesNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The cases run in this order on one launched game, and each starts from the state the one
    // before left. The last makes a game scene current again after the second has cleared the
    // pointer.
    const Case cases[] = {
        {"the title", [] {}},
        {"no scene layer", [] { SceneManager::getInstance()->currentScene = nullptr; }},
        // The game scene stays on screen for the fade while the title is already current.
        {"fading out of the game",
         [this] {
             // A failed ASSERT in here leaves the lambda alone, not the test, so the operations
             // below would still run.
             ASSERT_NE(showGameScene(), nullptr);
             SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
             ASSERT_TRUE(ember::Stage::getInstance()->isTransitionRunning());
         }},
    };
    for (const auto& c : cases) {
        c.arrange();
        for (const auto& forwarder : forwarders()) {
            LogLines log;
            forwarder.call(items);
            EXPECT_TRUE(log.contains(std::string("no game scene with an item bar is current; ") +
                                     forwarder.name + " ignored"))
                << c.name << ": " << forwarder.name;
        }
        // NET is the item the operations above are called with, so a change that slipped through
        // would show in its row or as a saved table.
        EXPECT_FALSE(items->getItem(Type::NET)->isGet()) << c.name;
        EXPECT_FALSE(items->getItem(Type::NET)->isUse()) << c.name;
        EXPECT_FALSE(savedItemTable()) << c.name;
    }
}

TEST_F(ItemManagerTest, TheBarOperationsReachTheGameScenesBar) {
    GameScene* game = showGameScene();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getItemListLayer(), nullptr);
    ember::Node* firstSlot = game->getItemListLayer()->findDescendantByName("item1");
    ASSERT_NE(firstSlot, nullptr);

    items->addItem(Type::NET);
    EXPECT_TRUE(items->getItem(Type::NET)->isGet());
    EXPECT_TRUE(savedItemTable());
    EXPECT_EQ(items->getCurrentItemCount(), 1);
    // The first item added takes the first slot, so its position is that of the node named item1.
    EXPECT_EQ(items->getItemPosition(Type::NET), firstSlot->getPosition());
    // Adding an item does not select it.
    EXPECT_EQ(items->getCurrentItemType(), Type::NONE);

    // The bar alone forgets it; the item stays unused.
    items->removeForItemListLayer(Type::NET);
    EXPECT_EQ(items->getCurrentItemCount(), 0);
    EXPECT_FALSE(items->getItem(Type::NET)->isUse());

    items->addItem(Type::NET);
    EXPECT_EQ(items->getCurrentItemCount(), 1);
    items->removeItem(Type::NET);
    EXPECT_EQ(items->getCurrentItemCount(), 0);
    EXPECT_TRUE(items->getItem(Type::NET)->isUse());
    // An item that is not in the bar gets the same zero position as when there is no bar at all.
    EXPECT_EQ(items->getItemPosition(Type::NET), ember::Vec2::ZERO);
}

}  // namespace

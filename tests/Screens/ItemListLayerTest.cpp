/*
 * Checks the row of six item slots in the game scene: how it fills, takes and gives up items,
 * reacts to taps and opens item close-ups. A typical test marks items in the table, enters the
 * scene so that the bar fills from those marks, then drives the bar by direct calls or simulated
 * taps. Time passes through counted frames, and the outcome is compared as one text snapshot of
 * all slots plus the selection. Marks meant for the initial fill have to be made before the scene
 * is entered. The last test instead builds layers from damaged scene files.
 */
#include "Screens/ItemListLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "Data/Item.h"
#include "GameSceneFixture.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Objects/ObjectLayer.h"
#include "Screens/BonusListLayer.h"
#include "Screens/FrameLayer.h"
#include "Screens/GameScene.h"
#include "Screens/ItemViewLayer.h"
#include "Screens/MenuLayer.h"
#include "ember/Audio.h"
#include "ember/Button.h"
#include "ember/Create.h"
#include "ember/FileUtils.h"
#include "ember/ImageView.h"
#include "ember/RefPtr.h"
#include "ember/Stage.h"
#include "ember/TextWidget.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameSceneFixture;
using Type = ItemManager::ItemType;

// At 60 frames a second the 0.3 s block lasts 18 frames, so 30 leaves a margin before the next
// tap.
constexpr int kPopInFrames = 30;      // past the close-up's 0.3 s touch block
constexpr int kFlightFrames = 12;     // 0.2 s
constexpr int kSwapBlockFrames = 30;  // 0.5 s

// A close-up over the room with one view holding a touchable pick-up in its middle.
class PickUpCloseUp : public ObjectLayer {
public:
    // The front view sits at the layer's origin and goes into both the child list and `views`. The
    // layer is handed to `opener`, so the returned pointer is for looking at it, not for releasing
    // it.
    static PickUpCloseUp* openOn(ember::Node* opener) {
        auto* layer = ember::createWithInit<PickUpCloseUp>(&ObjectLayer::initWithRect, CLOSE_UP_RECT);
        auto* front = ember::Widget::create();
        front->setAnchorPoint(ember::Vec2::ZERO);
        front->setContentSize(ember::Size(640, 736));
        layer->addChild(front);
        layer->views.pushBack(front);
        layer->pickUp = ember::Widget::create();
        layer->pickUp->setContentSize(ember::Size(100, 100));
        layer->pickUp->setPosition(CLOSE_UP_CENTRE);
        layer->pickUp->setTouchEnabled(true);
        front->addChild(layer->pickUp);
        opener->addChild(layer);
        return layer;
    }

    ember::Widget* pickUp = nullptr;
};

// A later game (tutorial seen) past its fade, with the items marked beforehand in the table.
class ItemListLayerTest : public GameSceneFixture {
protected:
    using Type = ItemManager::ItemType;

    // With BY_TEST the test enters the scene itself, through enterWithBar(), which leaves room to
    // mark items first.
    ItemListLayerTest() : GameSceneFixture(Entry::BY_TEST) {}

    // Each call builds a new Item from the id, so the mark has to outlive that object; isGet()
    // reads it back through yet another Item.
    static void markGot(std::initializer_list<int> ids) {
        for (int id : ids)
            Item::createWithId(std::to_string(id))->obtainItem();
    }
    static void markUsed(std::initializer_list<int> ids) {
        for (int id : ids)
            Item::createWithId(std::to_string(id))->use();
    }
    static bool isGet(int id) { return Item::createWithId(std::to_string(id))->isGet(); }

    // Enters the game scene, whose bar fills from the table.
    void enterWithBar() {
        // The bar is kept in a member instead of being returned because gtest's fatal assertions
        // compile only in functions that return void.
        enterGame();
        bar = game->getItemListLayer();
        ASSERT_NE(bar, nullptr);
    }

    // Slots are numbered from 1, as in "item1" to "item6". The helpers that build on this one use
    // the result directly, so n must stay within 1 to ITEM_COUNT.
    ember::Button* slot(int n) const {
        return dynamic_cast<ember::Button*>(bar->findDescendantByName("item" + std::to_string(n)));
    }
    ember::ImageView* picture(int n) const { return slot(n)->getChildByName<ember::ImageView>("itemImage"); }
    void tapSlot(int n) {
        tapOn(slot(n));
        // One frame has therefore already run when the caller goes on; tests that count frames
        // must include it.
        frames(1);
    }

    // The six slots as "tag:opacity", then the selected item.
    std::string barState() const {
        std::string text;
        // The tag is the item type, with 0 for an empty slot. Opacity is 255 for the selected
        // slot, 64 for the others and 0 for a gap just left by a removal. "1001:64 1011:255 0:64
        // 0:64 0:64 0:64 | 1011" means two items are held and the second is selected.
        for (int n = 1; n <= ItemListLayer::ITEM_COUNT; ++n) {
            text += std::to_string(slot(n)->getTag()) + ":" + std::to_string(slot(n)->getOpacity()) + " ";
        }
        return text + "| " + std::to_string(bar->getCurrentItemType());
    }
    // The item close-ups on the current scene layer, by their type.
    std::vector<int> closeUps() const {
        std::vector<int> types;
        // The result follows the order of the children, and other kinds of children are skipped.
        for (ember::Node* child : game->getChildren()) {
            if (auto* view = dynamic_cast<ItemViewLayer*>(child)) types.push_back(view->getItemType());
        }
        return types;
    }
    // The first item close-up on the current scene layer, or nullptr.
    ItemViewLayer* closeUp() const {
        for (ember::Node* child : game->getChildren()) {
            if (auto* view = dynamic_cast<ItemViewLayer*>(child)) return view;
        }
        return nullptr;
    }
    // The message popups on the current scene layer, each as "text | icon picture".
    std::vector<std::string> popups() const {
        std::vector<std::string> shown;
        for (ember::Node* child : game->getChildren()) {
            if (!dynamic_cast<FrameLayer*>(child)) continue;
            auto* text = dynamic_cast<ember::TextWidget*>(child->findDescendantByName("text"));
            auto* icon = dynamic_cast<ember::ImageView*>(child->findDescendantByName("image"));
            // A missing text or icon becomes a visible placeholder, so a comparison fails with a
            // readable message instead of a null access.
            shown.push_back((text ? text->getString() : "(no text)") + " | " +
                            (icon ? icon->getTextureFile() : "(no icon)"));
        }
        return shown;
    }
    // The line of the item in the saved copy of "Item.csv".
    std::string savedRow(int id) const {
        std::ifstream file(writable() / "Item.csv");
        std::string line;
        while (std::getline(file, line)) {
            // rfind with position 0 tests only the start of the line. The comma belongs to the
            // prefix so that a shorter id cannot match a longer one: "101," does not match
            // "1011,1,0". Without a file or a matching row the result is an empty string.
            if (line.rfind(std::to_string(id) + ",", 0) == 0) return line;
        }
        return "";
    }

    ItemListLayer* bar = nullptr;
};

TEST_F(ItemListLayerTest, AGameSceneFillsTheBarWithTheHeldPuzzleItemsInTableOrder) {
    struct Case {
        const char* what;
        std::initializer_list<int> got;
        std::initializer_list<int> used;
        const char* bar;
    };
    // In the second case 1005 is used and 1101 is a bonus item, which leaves 1003, 1007 and 1012,
    // sorted by table position. In the third, 1018 was picked up first but comes seventh in the
    // table, so it gets no slot.
    const Case cases[] = {
        {"nothing held", {}, {}, "0:64 0:64 0:64 0:64 0:64 0:64 | 0"},
        {"table order, not pick-up order; used and bonus items stay out",
         {1012, 1003, 1005, 1101, 1007},
         {1005},
         "1003:64 1007:64 1012:64 0:64 0:64 0:64 | 0"},
        {"seven held: the first six in table order",
         {1018, 1001, 1002, 1003, 1004, 1007, 1011},
         {},
         "1001:64 1002:64 1003:64 1004:64 1007:64 1011:64 | 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Progress carries over between cases, so it is cleared first; the marks follow, and the
        // scene is entered last because that is when the bar reads them.
        resetProgress();
        markGot(c.got);
        markUsed(c.used);
        enterWithBar();
        EXPECT_EQ(barState(), c.bar);
        EXPECT_TRUE(closeUps().empty()) << "a refill opens no close-up";
        for (int n = 1; n <= ItemListLayer::ITEM_COUNT; ++n) {
            // Empty slots are checked as well: their tag 0 goes through the same file name lookup
            // as a held item.
            EXPECT_EQ(picture(n)->getTextureFile(),
                      ItemManager::getItemFileName(static_cast<Type>(slot(n)->getTag())));
        }
    }
}

TEST_F(ItemListLayerTest, AddingTakesTheFirstEmptySlotUnlessHeldOrFull) {
    struct Case {
        const char* what;
        std::initializer_list<int> held;     // picked up in this order
        std::initializer_list<int> removed;  // then used up
        const char* bar;                     // after adding the net
        int count;
    };
    // Gap case: removing 1002 empties slot 2, and the net (1011) lands there instead of in slot 5,
    // returning that slot's opacity from 0 to 64. Last case: the net already sits in slot 2, so
    // adding it again leaves slot 1 as the untouched gap "0:0" and the count at 1.
    const Case cases[] = {
        {"an empty bar", {}, {}, "1011:64 0:64 0:64 0:64 0:64 0:64 | 0", 1},
        {"five held: the sixth slot",
         {1001, 1002, 1003, 1004, 1005},
         {},
         "1001:64 1002:64 1003:64 1004:64 1005:64 1011:64 | 0",
         6},
        {"six held: got and saved, but no slot",
         {1001, 1002, 1003, 1004, 1005, 1007},
         {},
         "1001:64 1002:64 1003:64 1004:64 1005:64 1007:64 | 0",
         6},
        {"a gap left by a removal is taken",
         {1001, 1002, 1003, 1004},
         {1002},
         "1001:64 1011:64 1003:64 1004:64 0:64 0:64 | 0",
         4},
        {"held after a gap: not taken twice", {1001, 1011}, {1001}, "0:0 1011:64 0:64 0:64 0:64 0:64 | 0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgress();
        enterWithBar();
        // The false keeps the pick-up from opening a close-up, so only the slots change.
        for (int id : c.held)
            bar->addItem(static_cast<Type>(id), false);
        // The true also marks the item as used; false would only clear its slot.
        for (int id : c.removed)
            bar->removeItem(static_cast<Type>(id), true);
        bar->addItem(Type::NET, false);
        EXPECT_EQ(barState(), c.bar);
        EXPECT_EQ(bar->getCurrentItemCount(), c.count);
        EXPECT_TRUE(isGet(Type::NET));
        // The row starts with the id, the got flag and the used flag. "1011,1,0" is got but not
        // used, and it is expected even in the case where the full bar had no slot left.
        EXPECT_EQ(savedRow(Type::NET).rfind("1011,1,0", 0), 0u) << savedRow(Type::NET);
    }
}

TEST_F(ItemListLayerTest, APickUpIntoAFullBarShowsTheWarningAndLeavesTheItemLying) {
    struct Case {
        std::initializer_list<int> held;
        bool added;
    };
    // Five held items leave slot 6 free for the net; with six held the pick-up has to be refused.
    const Case cases[] = {{{1001, 1002, 1003, 1004, 1005}, true},
                          {{1001, 1002, 1003, 1004, 1005, 1007}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held.size()) + " held");
        resetProgress();
        markGot(c.held);
        enterWithBar();
        PickUpCloseUp* closeUp = PickUpCloseUp::openOn(game->getObjectLayers().front());
        closeUp->setItemEvent(Type::NET, closeUp->pickUp);
        frames(1);
        ASSERT_TRUE(closeUp->pickUp->isVisible());

        // The pick-up measures 100 by 100, so (50, 50) is its middle.
        tapAt(closeUp->pickUp->convertToWorldSpace(ember::Vec2(50, 50)));
        EXPECT_EQ(popups(), c.added
                                ? std::vector<std::string>{}
                                : std::vector<std::string>{"道具栏满了。 | iconmonstr-warning-3-240.png"});
        // An accepted pick-up stops taking touches at once, before its fade is over, so it cannot
        // be taken twice. A refused one stays touchable for a later attempt.
        EXPECT_EQ(closeUp->pickUp->isTouchEnabled(), !c.added);
        // Stops after 11 of the 12 frames: the picture is still partly visible and the item not
        // yet given. The single frame further down completes the fade, and with it come the item,
        // its slot and its close-up.
        frames(kFlightFrames - 1);
        EXPECT_GT(closeUp->pickUp->getOpacity(), 0);
        EXPECT_FALSE(isGet(Type::NET)) << "given when the fade ends";
        frames(1);
        EXPECT_EQ(closeUp->pickUp->getOpacity(), c.added ? 0 : 255) << "the pick-up fades out in 0.2 s";
        EXPECT_TRUE(closeUp->pickUp->isVisible());
        // Slot 6 gets the net when there was room; otherwise it keeps 1007, the sixth item held.
        EXPECT_EQ(slot(6)->getTag(), c.added ? Type::NET : Type::KOKESHI);
        EXPECT_EQ(isGet(Type::NET), c.added);
        EXPECT_EQ(closeUps(), c.added ? std::vector<int>{Type::NET} : std::vector<int>{});
    }
}

TEST_F(ItemListLayerTest, APickUpOpensItsCloseUpWithTheSoundUnlessOneIsOpen) {
    enterWithBar();
    bar->addItem(Type::NET, true);
    EXPECT_EQ(closeUps(), std::vector<int>{Type::NET});
    EXPECT_EQ(timesPlayed("itemGet.mp3"), 1);
    EXPECT_EQ(picture(1)->getTextureFile(), "net.jpg");

    // The key still gets slot 2 although the net's close-up is open; only the second close-up and
    // its sound are left out.
    bar->addItem(Type::KEY, true);
    EXPECT_EQ(closeUps(), std::vector<int>{Type::NET});
    EXPECT_EQ(timesPlayed("itemGet.mp3"), 1);
    EXPECT_EQ(barState(), "1011:64 1013:64 0:64 0:64 0:64 0:64 | 0");
}

TEST_F(ItemListLayerTest, TheFirstTapSelectsAndTheSecondOpensTheCloseUp) {
    markGot({1001, 1011, 1013});
    enterWithBar();
    struct Step {
        const char* what;
        int slot;
        const char* bar;
        std::vector<int> closeUps;
    };
    // The steps build on each other: each runs on the bar and the close-ups that the previous one
    // left. The battery's close-up therefore stays listed after slot 2 is selected, since one tap
    // there moves only the selection.
    const Step steps[] = {
        {"select", 1, "1001:255 1011:64 1013:64 0:64 0:64 0:64 | 1001", {}},
        {"second tap opens", 1, "1001:255 1011:64 1013:64 0:64 0:64 0:64 | 1001", {Type::BATTERY_1}},
        {"third tap: its own close-up is open",
         1,
         "1001:255 1011:64 1013:64 0:64 0:64 0:64 | 1001",
         {Type::BATTERY_1}},
        {"another slot only changes the selection",
         2,
         "1001:64 1011:255 1013:64 0:64 0:64 0:64 | 1011",
         {Type::BATTERY_1}},
        {"an empty slot does nothing",
         5,
         "1001:64 1011:255 1013:64 0:64 0:64 0:64 | 1011",
         {Type::BATTERY_1}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        tapSlot(step.slot);
        // Lets the opening's touch block run out; otherwise the next step's tap would be swallowed
        // and the step would test nothing.
        frames(kPopInFrames);
        EXPECT_EQ(barState(), step.bar);
        EXPECT_EQ(closeUps(), step.closeUps);
    }
    // The two are the first tap on slot 1 and the tap on slot 2. Repeated taps and the tap on the
    // empty slot play nothing.
    EXPECT_EQ(timesPlayed("yes.mp3"), 2) << "one for each selection";
}

TEST_F(ItemListLayerTest, ATouchThatSlidesOffASlotStillSelectsIt) {
    markGot({1001});
    enterWithBar();
    auto* stage = ember::Stage::getInstance();
    stage->touchBegan(slot(1)->convertToWorldSpace(ember::Vec2(40, 40)));
    frames(1);
    // The finger leaves the slot before it is lifted, so the release falls outside. A slot that
    // acted only on a release inside it would still read "1001:64" below.
    stage->touchMoved(ember::Vec2(320, 500));
    stage->touchEnded(ember::Vec2(320, 500));
    EXPECT_EQ(barState(), "1001:255 0:64 0:64 0:64 0:64 0:64 | 1001");
}

TEST_F(ItemListLayerTest, RemovingTheSelectedItemLeavesNothingSelectedAndAnUntouchableGap) {
    markGot({1001, 1011});
    enterWithBar();
    tapSlot(2);
    // Removal turns slot 2 into tag 0 with opacity 0 and, as it was the selected one, resets the
    // selection to 0.
    bar->removeItem(Type::NET, true);
    EXPECT_EQ(barState(), "1001:64 0:0 0:64 0:64 0:64 0:64 | 0");
    EXPECT_EQ(picture(2)->getTextureFile(), "black.jpg");
    EXPECT_EQ(savedRow(Type::NET).rfind("1011,1,1", 0), 0u) << savedRow(Type::NET);

    // Two taps, because on a held item the first would select and the second would open a
    // close-up. The gap must do neither.
    tapSlot(2);
    tapSlot(2);
    EXPECT_EQ(barState(), "1001:64 0:0 0:64 0:64 0:64 0:64 | 0");
    EXPECT_TRUE(closeUps().empty());
    // Selecting slot 1 sets the opacity of the other slots too, which brings the gap from 0 back
    // to 64.
    tapSlot(1);
    EXPECT_EQ(barState(), "1001:255 0:64 0:64 0:64 0:64 0:64 | 1001") << "a selection resets the gap's look";
}

TEST_F(ItemListLayerTest, ASecondTapOnAnotherItemSwapsTheOpenCloseUpWithTheFlagKeptRaised) {
    markGot({1001, 1011});
    enterWithBar();
    tapSlot(1);
    tapSlot(1);
    frames(kPopInFrames);
    // A single tap on slot 2 only moves the selection, so the battery's close-up must still be the
    // open one before the swap is tried.
    tapSlot(2);
    frames(kPopInFrames);
    ASSERT_EQ(closeUps(), std::vector<int>{Type::BATTERY_1});

    tapSlot(2);  // the swap starts; one frame has run since
    // -1 stands for "not seen yet", so each event is recorded at its first frame only.
    int swappedAt = -1;
    int swapBlockEndedAt = -1;
    // Starts at 2 because tapSlot() ran frame 1, and goes to 31 so that the block's end at frame
    // 30 falls inside the loop.
    for (int frame = 2; frame <= kSwapBlockFrames + 1; ++frame) {
        frames(1);
        const std::vector<int> open = closeUps();
        // There is exactly one close-up in each frame, even in the frame of the handover, and the
        // flag does not drop between the two.
        ASSERT_EQ(open.size(), 1u) << "frame " << frame;
        EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer()) << "frame " << frame;
        if (swappedAt < 0 && open.front() == Type::NET) swappedAt = frame;
        // The swap's own blocker stands beside the closing's block and then the opening's.
        if (swapBlockEndedAt < 0 && blockersOn(game) < 2) swapBlockEndedAt = frame;
    }
    // The old close-up leaves after its 12-frame flight and the new one opens in that same frame.
    // Its own block of 18 frames then ends at frame 30, together with the swap's block: 0.2 s +
    // 0.3 s = 0.5 s.
    EXPECT_EQ(swappedAt, kFlightFrames);
    EXPECT_EQ(swapBlockEndedAt, kSwapBlockFrames);
    EXPECT_EQ(bar->getCurrentItemType(), Type::NET);
}

TEST_F(ItemListLayerTest, ASecondTapOnTheItemWhoseCloseUpIsOpenNeitherClosesNorReopensIt) {
    markGot({1001});
    enterWithBar();
    tapSlot(1);
    tapSlot(1);
    frames(kPopInFrames);
    const ember::RefPtr<ItemViewLayer> open(closeUp());  // kept alive, so no new one can take its address
    ASSERT_NE(open.get(), nullptr);

    tapSlot(1);
    EXPECT_FALSE(isBlocked()) << "no swap starts";
    // Long enough for a complete swap. If one had started, another object would be on the scene by
    // now and the comparison of addresses would fail.
    frames(kSwapBlockFrames);
    EXPECT_EQ(closeUp(), open.get());
    EXPECT_EQ(bar->getCurrentItemType(), Type::BATTERY_1);
}

TEST_F(ItemListLayerTest, ASecondTapLeavesACloseUpTheBarDidNotOpen) {
    markGot({1001});
    enterWithBar();
    // Added straight to the scene, so the bar has not opened this close-up and must not treat it
    // as one to swap.
    game->addChild(ItemViewLayer::createWithItemType(Type::BONUS_CAR));
    frames(kPopInFrames);
    // The first tap selects the battery. The second would normally open its close-up, but the
    // foreign one is left in place and no other joins it.
    tapSlot(1);
    tapSlot(1);
    frames(kPopInFrames);
    EXPECT_EQ(closeUps(), std::vector<int>{Type::BONUS_CAR});
    EXPECT_EQ(bar->getCurrentItemType(), Type::BATTERY_1);
}

TEST_F(ItemListLayerTest, TheSlotPositionAndPicturesFollowTheTags) {
    markGot({1008, 1011});
    enterWithBar();
    // The bar holds 1008 in slot 1 and the net in slot 2. An item that is not in the bar, such as
    // the key, gives the zero vector.
    EXPECT_EQ(bar->getItemPosition(Type::NET), slot(2)->getPosition());
    EXPECT_EQ(bar->getItemPosition(Type::KEY), ember::Vec2::ZERO);
    EXPECT_EQ(bar->getItemPosition(Type::NONE), ember::Vec2::ZERO) << "an empty slot holds nothing";

    // Puts a different picture in by hand, so that loadTexture() has something to set back to the
    // one belonging to the slot's tag.
    picture(1)->loadTexture("senkou_open.jpg");
    // With false the slot is cleared but the item is not marked as used, which the last check
    // confirms.
    bar->removeItem(Type::NET, false);
    bar->loadTexture();
    EXPECT_EQ(picture(1)->getTextureFile(), "senkou_close.jpg");
    EXPECT_EQ(picture(2)->getTextureFile(), "black.jpg") << "an empty slot keeps its picture";
    EXPECT_FALSE(Item::createWithId("1011")->isUse()) << "removal without use";
}

TEST_F(ItemListLayerTest, HidingTheSelectedSlotClearsTheSelection) {
    markGot({1001, 1011});
    enterWithBar();
    tapSlot(2);
    // Slot 1 is not the selected one, so hiding it leaves the selection alone. Hiding the net's
    // slot further down resets the selection and its opacity to 64. Both tags stay, so hiding does
    // not remove an item.
    bar->setVisible(Type::BATTERY_1, false);
    EXPECT_FALSE(slot(1)->isVisible());
    EXPECT_EQ(barState(), "1001:64 1011:255 0:64 0:64 0:64 0:64 | 1011");
    bar->setVisible(Type::NET, false);
    EXPECT_EQ(barState(), "1001:64 1011:64 0:64 0:64 0:64 0:64 | 0");
}

TEST_F(ItemListLayerTest, TheMenuButtonOpensTheMenuWhileNoCloseUpOpens) {
    enterWithBar();
    auto* menu = dynamic_cast<ember::Button*>(bar->findDescendantByName("menu"));
    ASSERT_NE(menu, nullptr);
    const ember::Vec2 centre = menu->convertToWorldSpace(ember::Vec2(40, 40));
    // While this static flag is set the menu button ignores taps. The same tap is repeated with
    // the flag cleared to show that nothing else held it back.
    GameManager::isTouch = true;
    tapAt(centre);
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    GameManager::isTouch = false;
    tapAt(centre);
    EXPECT_TRUE(GameManager::getInstance()->isMenuLayer());
    int menus = 0;
    for (ember::Node* child : game->getChildren())
        menus += dynamic_cast<MenuLayer*>(child) != nullptr;
    EXPECT_EQ(menus, 1);
}

TEST_F(ItemListLayerTest, DamagedHeaderFilesAreLoggedAndLeaveLayersThatSwallowNothing) {
    // A folder searched before the pack, holding the damaged file of each case.
    const std::filesystem::path front = writable() / "front";
    // The returned paths are used to read the pack's intact file by its full path, whatever lies
    // in the folder searched first.
    const std::vector<std::string> packPaths = searchFirst(front);
    auto* files = ember::FileUtils::getInstance();
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the cached entries are dropped.
    const auto damage = [&front, files](const char* file, const std::string& text) {
        std::ofstream(front / file) << text;
        files->purgeCachedEntries();  // a file new to a search folder
    };
    std::string withoutImage =
        files->getStringFromFile(packPaths.front() + "res/GameScene/ItemListLayer.csb");
    // Has to match the scene file character for character. If the text is not found, erase() gets
    // npos as its position and throws std::out_of_range.
    const std::string image =
        R"({ "kind": "image", "name": "itemImage", "pos": [40, 40], "size": [70, 70] })";
    // The search begins at "item3" so that the picture of the third slot is cut, not that of an
    // earlier one.
    withoutImage.erase(withoutImage.find(image, withoutImage.find("\"item3\"")), image.size());
    std::string withoutBorder =
        files->getStringFromFile(packPaths.front() + "res/GameScene/ItemListLayer.csb");
    // From the name "border" this goes back to the opening brace of its object and then to the
    // comma before it. Cutting from that comma through the closing brace keeps the list valid:
    // `[A, {"name": "border"}]` becomes `[A]`. The object must hold no nested braces and must not
    // come first in its list.
    const std::size_t border =
        withoutBorder.rfind(",", withoutBorder.rfind("{", withoutBorder.find("\"border\"")));
    withoutBorder.erase(border, withoutBorder.find('}', border) + 1 - border);

    struct Case {
        const char* what;
        std::string text;
        const char* logged;
        int slots;
    };
    // Damage costs only what depends on it: one missing picture drops one slot and leaves five,
    // and a missing border leaves all six.
    const Case cases[] = {
        {"not a scene file", "{ not json", "ItemListLayer.csb", 0},
        {"no bar picture", R"({ "kind": "node", "children": [] })", "has no \"itemList\"", 0},
        {"a slot without its picture", withoutImage, "has no \"item3/itemImage\"", 5},
        {"no border", withoutBorder, "has no \"border\"", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        damage("ItemListLayer.csb", c.text);
        // Created before the layer, so that it catches what the layer logs while it is being
        // built.
        const sumiro::test::LogLines logs;
        ember::RefPtr<ItemListLayer> damaged(ItemListLayer::create());
        EXPECT_TRUE(logs.contains(c.logged));
        EXPECT_EQ(damaged->getItemButtons().size(), static_cast<size_t>(c.slots));
        // Without slots the layer has size zero and so covers no area in which it could swallow a
        // touch.
        EXPECT_EQ(damaged->getContentSize(), c.slots ? ember::Size(640, 200) : ember::Size());
        for (Type type : {Type::NET, Type::KEY, Type::PAPER})
            damaged->addItem(type, false);
        // Three items are added: with no slots the count stays 0, with five or six it is 3. The
        // item counts as got in either case.
        EXPECT_EQ(damaged->getCurrentItemCount(), std::min(c.slots, 3));
        EXPECT_TRUE(isGet(Type::PAPER));
    }

    damage("BonusListLayer.csb", R"({ "kind": "node", "children": [] })");
    const sumiro::test::LogLines logs;
    ember::RefPtr<BonusListLayer> counter(BonusListLayer::create());
    EXPECT_TRUE(logs.contains("has no \"layer\""));
    EXPECT_EQ(counter->getContentSize(), ember::Size());
    // The count is read through the class, not the layer, and still rises although the layer has
    // none of its widgets.
    counter->addGinger(BonusListLayer::CAR);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
}

}  // namespace

/*
 * Checks the close-up of a single item: its pop-in, the touches it takes, the picture it shows and
 * its flight back to the bar. Most tests open it on a plain scene layer and step through counted
 * frames; a second fixture runs the real game scene, where the item has a slot to fly to. Closing
 * destroys the close-up when the flight ends, so tests that close one watch it through a weak
 * reference. A global flag has to stay raised for as long as a close-up exists, and several tests
 * check it.
 */
#include "Screens/ItemViewLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Data/Item.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "SceneLayerFixture.h"
#include "Screens/GameScene.h"
#include "Screens/ItemListLayer.h"
#include "Screens/Scene.h"
#include "Screens/Senkou.h"
#include "ember/AutoreleasePool.h"
#include "ember/Create.h"
#include "ember/FileUtils.h"
#include "ember/ImageView.h"
#include "ember/RefPtr.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/WeakRef.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::SceneLayerFixture;
using Type = ItemManager::ItemType;

// Item close-ups on the plain scene layer of SceneLayerFixture.
class ItemViewLayerTest : public SceneLayerFixture {
protected:
    // A close-up on the current scene layer, as its callers add it.
    ItemViewLayer* open(Type type) {
        // The scene layer owns the close-up once it is added; the returned pointer is good only
        // until the close-up leaves.
        ItemViewLayer* view = ItemViewLayer::createWithItemType(type);
        SceneManager::getInstance()->currentScene->addChild(view);
        return view;
    }

    static ember::ImageView* frameOf(ItemViewLayer* view) {
        return dynamic_cast<ember::ImageView*>(view->findDescendantByName("itemViewLayer"));
    }

    static ember::ImageView* contentOf(ItemViewLayer* view) {
        // The item's picture is taken to be the frame's last child, behind those from the scene
        // file such as the close button. The result is null if the frame has no children or the
        // last one is not an image.
        const auto& children = frameOf(view)->getChildren();
        return children.empty() ? nullptr : dynamic_cast<ember::ImageView*>(children.back());
    }

    static ember::Vec2 centreOf(ember::Node* node) {
        const ember::Size size = node->getContentSize();
        return node->convertToWorldSpace(ember::Vec2(size.width / 2, size.height / 2));
    }

    // Past the opening's touch block and pop-in.
    void settle() { frames(20); }
};

TEST_F(ItemViewLayerTest, TheItemViewFlagIsRaisedExactlyWhileACloseUpExists) {
    ItemViewLayer::createWithItemType(Type::NET);  // never added: gone at the end of the frame
    // The flag goes up on creation, without the close-up being on a scene, and comes down when the
    // object is destroyed.
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    frames(1);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());

    ember::WeakRef<ItemViewLayer> view(open(Type::NET));
    settle();
    view->close();
    // The flight takes 12 frames. After 11 both the close-up and the flag must still be there; the
    // next frame ends both.
    frames(11);
    EXPECT_NE(view.get(), nullptr);
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    frames(1);
    EXPECT_EQ(view.get(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
}

TEST_F(ItemViewLayerTest, TheFramePopsInFromFourFifthsThroughAnOvershootInPointTwoSeconds) {
    struct Step {
        int frames;  // since opening
        float scale;
        int opacity;  // -1: not checked
    };
    // Two straight runs of six frames each: 0.8 to 1.05, halfway 0.925, then 1.05 back to 1.0,
    // halfway 1.025. The fade-in is finished by frame 6, and frame 30 shows that nothing moves
    // afterwards.
    const Step steps[] = {{0, 0.8f, 0},     {3, 0.925f, -1}, {6, 1.05f, 255},
                          {9, 1.025f, 255}, {12, 1.0f, 255}, {30, 1.0f, 255}};
    ember::ImageView* frame = frameOf(open(Type::KEY));
    ASSERT_NE(frame, nullptr);
    int done = 0;
    for (const auto& step : steps) {
        // Steps are counted from the opening, so only the difference is run: 0, 3, 3, 3, 3 and 18
        // frames.
        frames(step.frames - done);
        done = step.frames;
        EXPECT_NEAR(frame->getScale(), step.scale, 1e-4) << step.frames;
        EXPECT_NEAR(frame->getScaleY(), step.scale, 1e-4) << step.frames;
        if (step.opacity >= 0) {
            EXPECT_EQ(frame->getOpacity(), step.opacity) << step.frames;
        }
    }
}

TEST_F(ItemViewLayerTest, OpeningBlocksEveryTouchForPointThreeSeconds) {
    open(Type::KEY);
    // This point lies in the top strip that the close-up itself leaves free, so only the timed
    // block can stop a touch here. It holds through frame 17 and is gone at frame 18, which is 0.3
    // s.
    const ember::Vec2 header(320, 1050);
    frames(17);
    EXPECT_FALSE(reachesFloor(header));
    frames(1);
    EXPECT_TRUE(reachesFloor(header));
}

TEST_F(ItemViewLayerTest, TheCloseUpTakesEveryTouchButTheTopTwoHundredPoints) {
    ItemViewLayer* view = open(Type::KEY);
    settle();
    EXPECT_EQ(view->getPosition(), ember::Vec2::ZERO);
    EXPECT_EQ(view->getContentSize(), ember::Size(640, 936));
    // The layer is fully transparent but still takes touches over its whole area.
    EXPECT_EQ(view->getOpacity(), 0);
    struct Case {
        ember::Vec2 point;
        bool reaches;
    };
    // The edge belongs to the close-up: a touch at y 936 is taken, one at 937 passes. That keeps
    // the item bar above it usable.
    const Case cases[] = {{{5, 5}, false},    {{320, 568}, false}, {{635, 936}, false},
                          {{320, 937}, true}, {{10, 1050}, true},  {{630, 1130}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(reachesFloor(c.point), c.reaches) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(ItemViewLayerTest, TheContentIsTheItemsPictureAtTheFramesCentre) {
    struct Case {
        Type type;
        bool incense;
        const char* picture;
    };
    // The three incense types share one picture in a Senkou widget. The last two cases, a bonus
    // item among them, show the common bonus picture.
    const Case cases[] = {
        {Type::INSENCE_STICKER_1, true, "senkou_close.jpg"},
        {Type::INSENCE_STICKER_2, true, "senkou_close.jpg"},
        {Type::INSENCE_STICKER_3, true, "senkou_close.jpg"},
        {Type::NET, false, "net.jpg"},
        {Type::UNUSED, false, "bonus.jpg"},
        {Type::BONUS_CAR, false, "bonus.jpg"},
    };
    for (const auto& c : cases) {
        ItemViewLayer* view = open(c.type);
        EXPECT_EQ(view->getItemType(), c.type);
        ember::ImageView* content = contentOf(view);
        ASSERT_NE(content, nullptr) << c.type;
        EXPECT_EQ(dynamic_cast<Senkou*>(content) != nullptr, c.incense) << c.type;
        EXPECT_EQ(content->getTextureFile(), c.picture) << c.type;
        EXPECT_EQ(content->getContentSize(), ember::Size(360, 360)) << c.type;
        // (260, 260) is the middle of a 520 by 520 frame.
        EXPECT_EQ(content->getPosition(), ember::Vec2(260, 260)) << c.type;
        view->removeFromParent();
    }
}

TEST_F(ItemViewLayerTest, AnIncenseBoxOpensAndClosesOnEveryTapAndEachCloseUpStartsClosed) {
    ItemViewLayer* view = open(Type::INSENCE_STICKER_2);
    settle();
    ember::ImageView* box = contentOf(view);
    // Its taps do not wait for a close-up to finish opening.
    GameManager::isTouch = true;
    // reachesFloor() performs the tap itself, so each pass is one tap on the box and the pictures
    // must alternate, starting with open.
    for (const char* picture : {"senkou_open.jpg", "senkou_close.jpg", "senkou_open.jpg"}) {
        EXPECT_FALSE(reachesFloor(centreOf(box)));
        EXPECT_EQ(box->getTextureFile(), picture);
    }
    view->removeFromParent();
    // The previous close-up was left open, so a closed box here shows that the state is not
    // carried over.
    EXPECT_EQ(contentOf(open(Type::INSENCE_STICKER_2))->getTextureFile(), "senkou_close.jpg");
}

TEST_F(ItemViewLayerTest, APlainPictureDoesNothingWhenTapped) {
    ember::WeakRef<ItemViewLayer> view(open(Type::HAMMER));
    settle();
    EXPECT_FALSE(reachesFloor(centreOf(contentOf(view.get()))));
    // More than the 12 frames of a closing flight, so a close set off by the tap would be over by
    // now.
    frames(30);
    ASSERT_NE(view.get(), nullptr);
    EXPECT_EQ(contentOf(view.get())->getTextureFile(), "hammer.jpg");
}

TEST_F(ItemViewLayerTest, TheCloseButtonClosesIt) {
    ember::WeakRef<ItemViewLayer> view(open(Type::KEY));
    settle();
    ember::Node* button = frameOf(view.get())->getChildByName("close");
    ASSERT_NE(button, nullptr);
    ember::Stage::getInstance()->tap(centreOf(button));
    frames(12);
    EXPECT_EQ(view.get(), nullptr);
}

TEST_F(ItemViewLayerTest, WithoutASlotTheFrameFliesToXThirtyFiveAboveTheCloseUpWhileShrinking) {
    ember::WeakRef<ItemViewLayer> view(open(Type::BONUS_DOOR));
    settle();
    // Holds on to the frame after the close-up is destroyed, so that its final position and scale
    // can still be read.
    ember::RefPtr<ember::ImageView> frame(frameOf(view.get()));
    const ember::Vec2 start = frame->getPosition();
    // 936 is the height of the close-up. An item in the bar flies to its slot's x plus 35; without
    // a slot that x is 0, which leaves 35.
    const ember::Vec2 end(35, 936 + 70);
    view->close();
    EXPECT_EQ(frame->getAnchorPoint(), ember::Vec2(0.5f, 0.5f));
    frames(6);
    // Six of twelve frames at an even pace: position halfway, scale 0.5.
    EXPECT_NEAR(frame->getPositionX(), (start.x + end.x) / 2, 0.01);
    EXPECT_NEAR(frame->getPositionY(), (start.y + end.y) / 2, 0.01);
    EXPECT_NEAR(frame->getScale(), 0.5f, 1e-4);
    frames(5);
    EXPECT_NE(view.get(), nullptr);
    frames(1);
    EXPECT_EQ(view.get(), nullptr);
    EXPECT_EQ(frame->getPosition(), end);
    EXPECT_EQ(frame->getScale(), 0.0f);
}

TEST_F(ItemViewLayerTest, ACloseUpWithoutFrameOrCloseButtonIsLoggedAndLeavesAtOnce) {
    // A folder searched before the pack, holding the damaged file of each case.
    const std::filesystem::path front = writable() / "front";
    searchFirst(front);

    struct Case {
        const char* what;
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"not a scene file", "{ not json", "ItemViewLayer.csb"},
        {"no frame", R"({ "kind": "node", "children": [] })",
         "has no \"itemViewLayer\"; the close-up leaves"},
        {"no close button",
         R"({ "kind": "node", "children": [ { "kind": "image", "name": "itemViewLayer", "size": [520, 520] } ] })",
         "has no \"close\"; the close-up leaves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(front / "ItemViewLayer.csb") << c.text;
        // Has to exist before the close-up is opened, since the message is logged during creation.
        const sumiro::test::LogLines logs;
        ember::WeakRef<ItemViewLayer> view(open(Type::NET));
        EXPECT_TRUE(logs.contains(c.logged));
        // One frame is enough for a damaged close-up to leave, and the flag must go down with it.
        frames(1);
        EXPECT_EQ(view.get(), nullptr);
        EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
        settle();
        // The middle of the screen is reachable again, so neither the close-up nor its opening
        // block has stayed behind.
        EXPECT_TRUE(reachesFloor(ember::Vec2(320, 568)));
    }
}

// The game scene runs, with the item in the bar and its close-up open.
class ItemViewLayerInGameTest : public ItemViewLayerTest {
protected:
    void SetUp() override {
        ItemViewLayerTest::SetUp();
        auto* stage = ember::Stage::getInstance();
        // The current scene layer must be the game scene before anything is opened, because open()
        // adds to whatever layer is current.
        stage->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
        ASSERT_NE(game, nullptr);
        view = open(Type::KEY);  // open first, so the pick-up opens no second one
        // The cutter goes in first and takes slot 1, so the key ends up in slot 2, where the
        // flight test expects it.
        ItemManager::getInstance()->addItem(Type::CUTTER);
        ItemManager::getInstance()->addItem(Type::KEY);
        settle();
    }

    GameScene* game = nullptr;
    ember::WeakRef<ItemViewLayer> view;
};

TEST_F(ItemViewLayerInGameTest, TheFrameFliesToItsSlotInTheBar) {
    ember::Node* slot = game->getItemListLayer()->findDescendantByName("item2");
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(ItemManager::getInstance()->getItemPosition(Type::KEY), slot->getPosition());
    ember::RefPtr<ember::ImageView> frame(frameOf(view.get()));
    view->close();
    frames(12);
    EXPECT_EQ(view.get(), nullptr);
    // Only x depends on the slot; the height is the same 70 points above the close-up as in the
    // flight without a slot.
    EXPECT_EQ(frame->getPosition(), ember::Vec2(slot->getPositionX() + 35, 936 + 70));
}

TEST_F(ItemViewLayerInGameTest, ClosingTakesAnItemUsedMeanwhileOutOfTheBar) {
    struct Case {
        bool used;
        int held;
    };
    // The first pass closes the view from SetUp() with the key unused, so cutter and key both
    // stay. The second opens a new close-up and uses the key while it is open, which leaves only
    // the cutter.
    for (const Case& c : {Case{false, 2}, Case{true, 1}}) {
        ItemViewLayer* closing = c.used ? open(Type::KEY) : view.get();
        if (c.used) ItemManager::getInstance()->getItem(Type::KEY)->use();
        closing->close();
        // Read before any frame has run: the used item leaves the bar as soon as close() is
        // called, not when the flight ends.
        EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), c.held) << c.used;
        frames(12);
    }
}

}  // namespace

/*
 * Follows the bonus finds from the item table to the counter, the bar and the cats in the
 * close-ups. The tests first prepare the table and the clear condition, then enter the game,
 * because the scene's starting look depends on both. Finds come in three ways: written straight
 * into the table, added through the counter, or tapped on a cat in a small close-up built here.
 * The counter's picture name, number_N.png, shows how many were counted.
 */
#include "Screens/BonusListLayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Data/Item.h"
#include "GameSceneFixture.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Objects/ObjectLayer.h"
#include "Screens/GameScene.h"
#include "Screens/ItemListLayer.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameSceneFixture;
using Condition = ProgressManager::ConditionType;

// A close-up over the room with one view holding a touchable bonus cat in its middle.
class CatCloseUp : public ObjectLayer {
public:
    // Builds the close-up by hand in place of loading a scene file. The cat is placed in the view
    // and made touchable before setBonusGameItem ties it to the location, and the finished layer
    // is then hung on the opener. Callers read the cat's visibility right after the return, so the
    // hiding is decided without waiting for a frame.
    static CatCloseUp* openOn(ember::Node* opener, BonusListLayer::LocationType location) {
        auto* layer = ember::createWithInit<CatCloseUp>(&ObjectLayer::initWithRect, CLOSE_UP_RECT);
        auto* front = ember::Widget::create();
        front->setAnchorPoint(ember::Vec2::ZERO);
        front->setContentSize(ember::Size(640, 736));
        layer->addChild(front);
        layer->views.pushBack(front);
        layer->cat = ember::Widget::create();
        layer->cat->setContentSize(ember::Size(100, 100));
        layer->cat->setPosition(CLOSE_UP_CENTRE);
        layer->cat->setTouchEnabled(true);
        front->addChild(layer->cat);
        layer->setBonusGameItem(location, layer->cat);
        opener->addChild(layer);
        return layer;
    }

    // Null until openOn has filled it.
    ember::Widget* cat = nullptr;
};

// A later game past its fade, entered after marking the clear and the bonus finds in the table.
class BonusListLayerTest : public GameSceneFixture {
protected:
    // BY_TEST leaves entering the game to the test, which can therefore change the tables first
    // and then call enterGame itself.
    BonusListLayerTest() : GameSceneFixture(Entry::BY_TEST) {}

    // Marks consecutive ids from 1101 on: a count of 3 gives 1101, 1102 and 1103, and a count of 0
    // marks nothing.
    static void markFound(int count) {
        for (int id = 1101; id < 1101 + count; ++id)
            Item::createWithId(std::to_string(id))->obtainItem();
    }
    // The cast gives null if the counter has no "label" or if it is not an image.
    static ember::ImageView* label(BonusListLayer* counter) {
        return dynamic_cast<ember::ImageView*>(counter->findDescendantByName("label"));
    }
    static bool borderShows(GameScene* game) {
        return game->getItemListLayer()->findDescendantByName("border")->isVisible();
    }
};

TEST_F(BonusListLayerTest, TheCounterShowsAfterTheFirstClearWhereTheBorderWas) {
    struct Case {
        bool cleared;
        int found;
        const char* picture;
    };
    const Case cases[] = {{false, 0, "number_0.png"},
                          {true, 0, "number_0.png"},
                          {true, 3, "number_3.png"},
                          {true, 8, "number_8.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cleared ? "cleared, " : "not cleared, ") + std::to_string(c.found));
        // Without this the clear and the finds of the case before would carry over; the second
        // case expects 0 finds and the fourth exactly 8.
        resetProgress();
        if (c.cleared) complete(Condition::GAME_CLEAR);
        markFound(c.found);
        enterGame();
        ASSERT_NE(game, nullptr);
        BonusListLayer* counter = game->getBonusListLayer();
        EXPECT_EQ(counter->isVisible(), c.cleared);
        // The border and the counter exclude each other: one shows exactly when the other is
        // hidden.
        EXPECT_EQ(borderShows(game), !c.cleared);
        EXPECT_EQ(BonusListLayer::getGingerCount(), c.found);
        EXPECT_EQ(label(counter)->getTextureFile(), c.picture);
        EXPECT_EQ(counter->getContentSize(), ember::Size(160, 60));
        EXPECT_FLOAT_EQ(counter->findDescendantByName("layer")->getPositionY(), 50);
    }
}

TEST_F(BonusListLayerTest, AFindIsGotSavedAndCountedButNeverHeldInTheBar) {
    complete(Condition::GAME_CLEAR);
    markFound(2);
    enterGame();
    ASSERT_NE(game, nullptr);
    BonusListLayer* counter = game->getBonusListLayer();
    // The two finds made above are 1101 and 1102, while this location belongs to id 1105, so it is
    // a new find and the count goes from 2 to 3.
    counter->addGinger(BonusListLayer::MINI_FUSUMA_VIEW);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 3);
    EXPECT_EQ(label(counter)->getTextureFile(), "number_3.png");

    // Reads the file on disk and not the table in memory, which shows that addGinger saves by
    // itself. A line counts only if it begins with "1105,1,", since rfind from position 0 can
    // match nowhere else.
    std::ifstream saved(writable() / "Item.csv");
    std::string line;
    bool savedFound = false;
    while (std::getline(saved, line))
        savedFound |= line.rfind("1105,1,", 0) == 0;
    EXPECT_TRUE(savedFound);

    // The next game scene leaves the finds out of the bar.
    enterGame();
    ASSERT_NE(game, nullptr);
    // Three items are marked as got by now, yet the bar rebuilt with the new scene holds none of
    // them.
    EXPECT_EQ(game->getItemListLayer()->getCurrentItemCount(), 0);
    EXPECT_EQ(label(game->getBonusListLayer())->getTextureFile(), "number_3.png");
}

TEST_F(BonusListLayerTest, ACatHidesBeforeTheFirstClearAndOnceFound) {
    struct Case {
        bool cleared;
        bool found;
        bool shows;
    };
    const Case cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cleared ? "cleared" : "not cleared") + (c.found ? ", found" : ""));
        resetProgress();
        if (c.cleared) complete(Condition::GAME_CLEAR);
        // Marks 1101 to 1108, so the case need not know which id belongs to BOX_VIEW.
        if (c.found) markFound(8);
        enterGame();
        ASSERT_NE(game, nullptr);
        CatCloseUp* closeUp = CatCloseUp::openOn(game->getObjectLayers().front(), BonusListLayer::BOX_VIEW);
        EXPECT_EQ(closeUp->cat->isVisible(), c.shows);
    }
}

TEST_F(BonusListLayerTest, TappingACatCountsItOnceItsFadeEnds) {
    complete(Condition::GAME_CLEAR);
    enterGame();
    ASSERT_NE(game, nullptr);
    CatCloseUp* closeUp = CatCloseUp::openOn(game->getObjectLayers().front(), BonusListLayer::CAR);
    frames(1);
    // The middle of the 100 by 100 cat, turned into screen coordinates.
    tapAt(closeUp->cat->convertToWorldSpace(ember::Vec2(50, 50)));
    // The tap alone does not count yet; the picture changes within the next 12 frames, a fifth of
    // a second.
    EXPECT_EQ(label(game->getBonusListLayer())->getTextureFile(), "number_0.png");
    frames(12);
    EXPECT_EQ(label(game->getBonusListLayer())->getTextureFile(), "number_1.png");
    // A second close-up for the same location finds the cat already taken and hides it, although
    // this one was built anew.
    EXPECT_FALSE(CatCloseUp::openOn(closeUp, BonusListLayer::CAR)->cat->isVisible());
}

}  // namespace

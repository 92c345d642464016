/*
 * Checks the fan whose turning blades carry a key, from the pictures shown with the power on or
 * off to cutting the key free. The key can be cut only with the cutter selected and a slot free in
 * the item bar. The cut runs on a timeline of about four seconds, so checks are placed just before
 * and just after each event. Where the fan is opened from its corner, two layers lie on the scene
 * and both have to be closed.
 */
#include "Objects/Fan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "Objects/FanView.h"
#include "Screens/FrameLayer.h"
#include "ember/ImageView.h"
#include "ember/TextWidget.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the key on the middle of the fan.
const ember::Vec2 kKey(320, 400);

class FanTest : public GameSceneFixture {
protected:
    static ember::ImageView* blades(const Fan* view) {
        return front(view)->getChildByName<ember::ImageView>("fan");
    }
    static ember::Widget* key(const Fan* view) { return part(view, "key"); }
    // The fan opened from the fan corner with the power on.
    Fan* openPowered() {
        // The power is set before either layer exists, and the fan is then hung on the corner by
        // hand instead of being opened by a tap.
        complete(Type::CONCENT);
        corner = openReady<FanView>();
        auto* view = Fan::create();
        corner->addChild(view);
        frames(2);
        return view;
    }

    // Null until openPowered() sets it.
    FanView* corner = nullptr;
};

TEST_F(FanTest, WithThePowerOnTheBladesTurnAndTheKeyShowsUntilItIsGot) {
    struct Case {
        const char* name;
        bool powered;
        bool keyGot;
        bool keyShown;
        std::vector<std::string> frames;  // the first pictures shown
    };
    const Case cases[] = {
        {"power off: the fan stands still", false, false, false, {"fan_fan1.jpg"}},
        {"power on",
         true,
         false,
         true,
         {"fan_fan_key1.jpg", "fan_fan_key2.jpg", "fan_fan_key3.jpg", "fan_fan_key1.jpg"}},
        {"power on, key got",
         true,
         true,
         false,
         {"fan_fan1.jpg", "fan_fan2.jpg", "fan_fan3.jpg", "fan_fan1.jpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes back the power and the key of the previous pass.
        resetProgress();
        if (c.powered) complete(Type::CONCENT);
        if (c.keyGot) obtain(ItemManager::KEY);
        Fan* view = openReady<Fan>();
        EXPECT_EQ(key(view)->isVisible(), c.keyShown);
        std::vector<std::string> shown = recordFrames(blades(view), 12);
        // Twelve frames can show more pictures than a row lists, so the surplus is cut off. The
        // smaller size is taken because resize would otherwise fill a short list with empty names.
        shown.resize(std::min(shown.size(), c.frames.size()));
        EXPECT_EQ(shown, c.frames);
        closeTop();
    }
}

TEST_F(FanTest, TheCutterCutsTheKeyFreeAndTheKeyGoesIntoTheBarThreeSecondsLater) {
    Fan* view = openPowered();
    select(ItemManager::CUTTER);
    tapAt(kKey);
    EXPECT_FALSE(key(view)->isTouchEnabled());
    EXPECT_TRUE(isBlocked());
    // Steps add up from the tap: 1.55, 1.95, 2.05, 2.95, 3.05 and 3.4 s. The sound must fall
    // between 1.95 and 2.05 s and the key's arrival between 2.95 and 3.05 s.
    seconds(1.55);
    EXPECT_EQ(part(view, "action_1")->getOpacity(), 255) << "the cut-in from 0.5 s";
    seconds(0.4);
    EXPECT_TRUE(played("scissors.mp3").empty());
    seconds(0.1);  // 2.05 s
    EXPECT_EQ(played("scissors.mp3"), std::vector<int>{100});
    seconds(0.9);
    EXPECT_FALSE(hasGot(ItemManager::KEY));
    seconds(0.1);  // 3.05 s
    EXPECT_TRUE(hasGot(ItemManager::KEY));
    EXPECT_EQ(key(view)->getOpacity(), 0);
    // Unlike the hammer on the cylinder, the cutter is not used up here.
    EXPECT_FALSE(hasUsed(ItemManager::CUTTER));
    seconds(0.35);  // past the item close-up's own opening blocker, before the cut-in's end at 4 s
    EXPECT_FALSE(isBlocked()) << "the key's arrival ends the cut-in's block";
    const std::vector<std::string> after = recordFrames(blades(view), 12);
    // The loop starts at the second picture, as the first may still be the one showing when
    // recording began. With fewer than two it would check nothing.
    ASSERT_GE(after.size(), 2u);
    for (size_t i = 1; i < after.size(); ++i)
        EXPECT_EQ(after[i].find("key"), std::string::npos) << "the key is off the blades: " << after[i];
    seconds(0.5);  // 4.1 s
    EXPECT_EQ(part(view, "action_1")->getOpacity(), 0) << "the cut-in fades out at its end";
}

TEST_F(FanTest, WithAFullBarTheCutShowsThePopupAndTheKeyStaysOnTheFanUntilASlotIsFree) {
    auto* items = ItemManager::getInstance();
    // Five items here and the cutter selected below make six, which fills the bar.
    for (ItemManager::ItemType held : {ItemManager::BATTERY_1, ItemManager::BATTERY_2, ItemManager::CASSETE_1,
                                       ItemManager::CASSETE_2, ItemManager::MISER})
        game->getItemListLayer()->addItem(held, false);
    Fan* view = openPowered();
    select(ItemManager::CUTTER);
    ASSERT_EQ(items->getCurrentItemCount(), 6);

    tapAt(kKey);
    ember::Node* popup = nullptr;
    for (ember::Node* child : game->getChildren()) {
        if (dynamic_cast<FrameLayer*>(child)) popup = child;
    }
    ASSERT_NE(popup, nullptr);
    auto* text = dynamic_cast<ember::TextWidget*>(popup->findDescendantByName("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "道具栏满了。");
    // Longer than the three seconds a cut takes to deliver the key, so a key merely arriving late
    // would be noticed.
    seconds(4);
    EXPECT_FALSE(hasGot(ItemManager::KEY));
    EXPECT_EQ(items->getCurrentItemCount(), 6);
    EXPECT_EQ(items->getCurrentItemType(), ItemManager::CUTTER);
    EXPECT_TRUE(key(view)->isVisible());
    EXPECT_TRUE(key(view)->isTouchEnabled());
    EXPECT_EQ(key(view)->getOpacity(), 255);
    EXPECT_TRUE(played("scissors.mp3").empty());

    popup->removeFromParent();
    // One item out leaves five, so the key brings the count back to six. The cutter stays selected
    // through the refusal, and the second tap needs no new selection.
    items->removeForItemListLayer(ItemManager::MISER);
    ASSERT_EQ(items->getCurrentItemType(), ItemManager::CUTTER);
    tapAt(kKey);
    seconds(3.05);
    EXPECT_TRUE(hasGot(ItemManager::KEY));
    EXPECT_EQ(items->getCurrentItemCount(), 6);
}

TEST_F(FanTest, WithoutTheCutterTheKeyIgnoresTaps) {
    // NONE has to come first: a selection is not undone between passes.
    const ItemManager::ItemType selections[] = {ItemManager::NONE, ItemManager::KNIFE};
    for (ItemManager::ItemType item : selections) {
        SCOPED_TRACE(item);
        if (item != ItemManager::NONE) select(item);
        Fan* view = openPowered();
        tapAt(kKey);
        seconds(4);
        EXPECT_FALSE(hasGot(ItemManager::KEY));
        EXPECT_TRUE(key(view)->isTouchEnabled());
        EXPECT_EQ(key(view)->getOpacity(), 255);
        // Closes the fan, and the next call the corner it hangs on.
        closeTop();
        closeTop();
    }
    // The sounds are not cleared in between, so this covers both passes.
    EXPECT_TRUE(played("scissors.mp3").empty());
}

}  // namespace

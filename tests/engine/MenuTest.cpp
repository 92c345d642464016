/*
 * Sends simulated touches through the stage to menu items and counts how often their callbacks
 * run. A counter that stays put means the touch ran nothing.
 */
#include "EngineFixture.h"
#include "ember/Menu.h"
#include "ember/MenuItemImage.h"

using namespace ember;

namespace {

class MenuTest : public EngineFixture {
protected:
    MenuItemImage* item(int* taps) {
        // The lambda keeps the raw pointer, so the counter must outlive the last touch sent to the
        // item.
        MenuItemImage* i = MenuItemImage::create("res/yszc.png", "res/yszc.png", [taps](Ref*) { ++*taps; });
        i->setContentSize(Size(100, 40));  // the test does not rely on the picture list
        i->setPosition(320, 368);
        return i;
    }
};

TEST_F(MenuTest, ATapOnAnItemRunsItsCallbackOnlyWhenItEndsOnTheSameItem) {
    int taps = 0;
    MenuItemImage* entry = item(&taps);
    Menu* menu = Menu::create({entry});
    menu->setPosition(0, 0);
    scene->addChild(menu, 3);
    stage()->tap(Vec2(320, 368));
    EXPECT_EQ(taps, 1);
    stage()->touchBegan(Vec2(320, 368));
    EXPECT_TRUE(entry->isSelected());
    stage()->touchEnded(Vec2(10, 10));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(entry->isSelected());
}

TEST_F(MenuTest, DisabledOrHiddenItemsTakeNoTouchAndLetItThrough) {
    int taps = 0;
    MenuItemImage* entry = item(&taps);
    Menu* menu = Menu::create({entry});
    scene->addChild(menu);
    entry->setEnabled(false);
    stage()->tap(Vec2(320, 368));
    // Enabled again before the menu is hidden, so the second tap is stopped by visibility alone.
    entry->setEnabled(true);
    menu->setVisible(false);
    stage()->tap(Vec2(320, 368));
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(stage()->getDispatcher()->isTouchActive());
}

}  // namespace

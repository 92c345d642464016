/*
 * Opens the privacy policy inside the menu and checks its scrolling, its hold on touches, its
 * closing and its rectangle helper. Drags go through the stage as real touches, so they take the
 * same path as the player's. The label's position carries over from one drag to the next, and its
 * y is the top of the text.
 */
#include "Screens/QuibYSZC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Manager/SceneManager.h"
#include "MenuFixture.h"
#include "ember/Audio.h"
#include "ember/ColorLayer.h"
#include "ember/Label.h"
#include "ember/Sprite.h"
#include "ember/Stage.h"

namespace {

constexpr float kTop = 1136;  // the visible height
constexpr float kMiddle = 320;

// The policy opened from the menu's privacy entry.
class QuibYSZCTest : public sumiro::test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The menu must come first, since openPolicy taps its entry and searches its children.
        menu = openMenu();
        policy = openPolicy();
    }
    QuibYSZC* openPolicy() {
        tapAt(ember::Vec2(320, 368));
        QuibYSZC* found = nullptr;
        for (ember::Node* child : menu->getChildren()) {
            if (auto* popup = dynamic_cast<QuibYSZC*>(child)) found = popup;
        }
        EXPECT_NE(found, nullptr);
        return found;
    }
    // One touch that moves by each step in turn.
    static void drag(const std::vector<ember::Vec2>& steps) {
        auto* stage = ember::Stage::getInstance();
        ember::Vec2 at(200, 600);
        stage->touchBegan(at);
        for (const ember::Vec2 step : steps) {
            at = at + step;
            stage->touchMoved(at);
        }
        stage->touchEnded(at);
    }

    MenuLayer* menu = nullptr;
    QuibYSZC* policy = nullptr;
};

TEST_F(QuibYSZCTest, ALongTextIsDraggedUpAndDownWithinItsLimits) {
    ember::Label* label = policy->getLabel();
    ASSERT_EQ(policy->getBlackLayer()->getChildByTag(QuibYSZC::LABEL_TAG), label);
    // Despite its name this is the highest place the top may reach. A text 2000 high could be
    // pushed up to 2300, its end then 300 above the bottom.
    const float lowest = label->getContentSize().height + 300;  // its last line 300 above the bottom
    // Makes sure the text is long enough that the smaller drags below never meet the upper limit.
    ASSERT_GT(lowest, kTop + 400);
    EXPECT_EQ(label->getPosition(), ember::Vec2(kMiddle, kTop));
    struct Case {
        const char* name;
        std::vector<ember::Vec2> steps;
        float top;
    };
    // The tops build on each other: +200, then -120 gives +80, -300 would give -220 and stops at
    // the start, +40 with x ignored, and 5000 stops at the end.
    const Case cases[] = {
        {"pushed up", {{0, 150}, {0, 50}}, kTop + 200}, {"back down a little", {{0, -120}}, kTop + 80},
        {"pulled below its start", {{0, -300}}, kTop},  {"sideways", {{80, 0}, {-200, 40}}, kTop + 40},
        {"pushed past its end", {{0, 5000}}, lowest},
    };
    for (const Case& c : cases) {
        drag(c.steps);
        EXPECT_EQ(label->getPosition(), ember::Vec2(kMiddle, c.top)) << c.name;
    }
}

TEST_F(QuibYSZCTest, AShortTextCannotBeMovedAtAll) {
    ember::Label* label = policy->getLabel();
    // Now the height plus 300 stays below the start, so there is no room to move either way.
    label->setString("短");
    for (const float dy : {200.0f, -200.0f, 900.0f}) {
        drag({{0, dy}});
        EXPECT_EQ(label->getPosition(), ember::Vec2(kMiddle, kTop)) << dy;
    }
}

TEST_F(QuibYSZCTest, ItTakesEveryTouchUntilItsCloseButtonTakesItAway) {
    auto* dispatcher = ember::Stage::getInstance()->getDispatcher();
    const size_t listeners = dispatcher->getListenerCount();
    // The button lies beneath the policy; a tap that got through would leave for the title.
    tapOn(widget(menu, "back"));
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
    EXPECT_EQ(ember::Stage::getInstance()->getRunningScene(), game->getScene());

    ember::Audio::getInstance()->clearCalls();
    // The close button is 60 in from the right and top edges.
    tapAt(ember::Vec2(640 - 60, kTop - 60));
    frames(1);
    for (ember::Node* child : menu->getChildren())
        EXPECT_EQ(dynamic_cast<QuibYSZC*>(child), nullptr);
    EXPECT_TRUE(ember::Audio::getInstance()->getCalls().empty());
    EXPECT_EQ(dispatcher->getListenerCount(), listeners - 2);  // its own and its button's
    EXPECT_EQ(last<MenuLayer>(), menu);
}

TEST_F(QuibYSZCTest, TheSpriteRectIsCentredInWholeNumbers) {
    struct Case {
        ember::Size size;
        ember::Vec2 position;
        float scaleX, scaleY;
        ember::Rect rect;
    };
    // Fractions are cut off at each step. In the last case 10 * 0.19 = 1.9 gives width 1, whose
    // half is 0, so x stays 5; the height is 5, its half 2, so y is 5 - 2 = 3.
    const Case cases[] = {
        {{100, 60}, {200, 300}, 1, 1, {150, 270, 100, 60}},
        {{101, 61}, {200, 300}, 1, 1, {150, 270, 101, 61}},  // halves are whole numbers too
        {{100, 60}, {0, 0}, 0.55f, 2.5f, {-27, -75, 55, 150}},
        {{10, 10}, {5, 5}, 0.19f, 0.5f, {5, 3, 1, 5}},
    };
    for (const Case& c : cases) {
        auto* sprite = ember::Sprite::create();
        sprite->setContentSize(c.size);
        sprite->setPosition(c.position);
        EXPECT_EQ(QuibYSZC::GetSpriteRect(sprite, c.scaleX, c.scaleY), c.rect)
            << c.size.width << "x" << c.size.height << " at " << c.scaleX << "," << c.scaleY;
    }
}

}  // namespace

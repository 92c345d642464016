/*
 * Sends touches through the stage and checks which layer, button or widget reacts. Each test
 * builds its nodes in the fixture's new scene, and the callbacks raise counters or store points
 * that the test reads afterwards. A floor widget beneath the layer shows which taps the layer let
 * through.
 */
#include "App/BaseLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "Manager/GameManager.h"
#include "ember/Button.h"
#include "ember/Node.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Touch.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameFixture;

// Records the handler calls a subclass receives.
class RecordingLayer : public BaseLayer {
public:
    static RecordingLayer* create() {
        auto* layer = new RecordingLayer();
        layer->initWithColor(ember::Color4B(0, 0, 0, 0));
        layer->autorelease();
        return layer;
    }
    // Stores the location rather than the touch, so each entry keeps the point of its own move.
    void onTouchMoved(ember::Touch* touch) override { moves.push_back(touch->getLocation()); }
    std::vector<ember::Vec2> moves;
};

class BaseLayerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        scene = ember::Scene::create();
        ember::Stage::getInstance()->runWithScene(scene);
    }

    // A touch-enabled widget under everything else, recording whether it got a tap.
    ember::Widget* addFloor() {
        auto* floor = ember::Widget::create();
        floor->setContentSize(ember::Size(640, 1136));
        floor->setAnchorPoint(ember::Vec2(0, 0));
        floor->setTouchEnabled(true);
        floor->addTouchEventListener([this](ember::Ref*, ember::Widget::TouchEventType type) {
            // Only the release is counted, so one complete tap adds exactly one.
            if (type == ember::Widget::TouchEventType::ENDED) ++floorTaps;
        });
        scene->addChild(floor);
        return floor;
    }

    // The callback keeps a reference to the counter, so the caller's variable has to outlive any
    // tap on the button.
    ember::Button* addButton(BaseLayer* layer, int& runs) {
        auto* button = ember::Button::create();
        button->setContentSize(ember::Size(100, 100));
        button->setPosition(ember::Vec2(320, 568));
        button->setTouchEnabled(true);
        layer->addChild(button);
        layer->setWidgetEvent(button, [&runs](ember::Ref*) { ++runs; });
        return button;
    }

    ember::Scene* scene = nullptr;
    int floorTaps = 0;
};

TEST_F(BaseLayerTest, SwallowsTouchesInsideItsBoxOnly) {
    addFloor();
    auto* parent = ember::Node::create();
    scene->addChild(parent);
    BaseLayer* layer = BaseLayer::create();
    layer->setContentSize(ember::Size(200, 200));
    layer->setPosition(ember::Vec2(100, 100));
    parent->addChild(layer);

    // The box is taken in the parent's coordinates and compared with the world point as it is.
    struct Case {
        ember::Vec2 parentAt;
        ember::Vec2 point;
        int floorTaps;
    };
    // The layer covers 100 to 300 on both axes, edges included. With the parent at x 300 it is
    // drawn from 400 to 600, yet the tap at 150 is still swallowed and the one at 450 reaches the
    // floor.
    const Case cases[] = {
        {{0, 0}, {150, 150}, 0},   {{0, 0}, {100, 100}, 0}, {{0, 0}, {300, 300}, 0},
        {{0, 0}, {301, 150}, 1},   {{0, 0}, {50, 50}, 1},   {{300, 0}, {150, 150}, 0},
        {{300, 0}, {450, 150}, 1},  // where the moved parent draws the layer
    };
    for (const Case& c : cases) {
        // All cases share one floor, so its count starts again for each.
        floorTaps = 0;
        parent->setPosition(c.parentAt);
        tapAt(c.point);
        EXPECT_EQ(floorTaps, c.floorTaps) << c.parentAt.x << ": " << c.point.x << "," << c.point.y;
    }
}

TEST_F(BaseLayerTest, WidgetEventRunsOnlyWhenReleasedOverTheButton) {
    BaseLayer* layer = BaseLayer::create();
    scene->addChild(layer);
    int runs = 0;
    addButton(layer, runs);
    auto* stage = ember::Stage::getInstance();

    tapAt({320, 568});
    EXPECT_EQ(runs, 1);

    // Released outside: nothing.
    stage->touchBegan({320, 568});
    stage->stepFrame();
    stage->touchMoved({500, 900});
    stage->touchEnded({500, 900});
    // The count is still the 1 from the first tap: (500, 900) lies well outside the 100 x 100
    // button at (320, 568).
    EXPECT_EQ(runs, 1);
}

TEST_F(BaseLayerTest, TapWhileIsTouchIsRaisedIsLost) {
    BaseLayer* layer = BaseLayer::create();
    scene->addChild(layer);
    int runs = 0;
    addButton(layer, runs);
    GameManager::isTouch = true;
    tapAt({320, 568});
    // Lowered before the extra frames, so they would reveal a tap that was merely postponed. The
    // flag is static and would otherwise stay raised for later tests.
    GameManager::isTouch = false;
    frames(5);
    EXPECT_EQ(runs, 0);
}

TEST_F(BaseLayerTest, SubclassOverridesReceiveTheClaimedTouchesMoves) {
    RecordingLayer* layer = RecordingLayer::create();
    scene->addChild(layer);
    auto* stage = ember::Stage::getInstance();
    stage->touchBegan({10, 10});
    stage->touchMoved({20, 30});
    stage->touchMoved({40, 50});
    stage->touchEnded({40, 50});
    // Only the two moves are recorded; the touch's start and end add nothing.
    ASSERT_EQ(layer->moves.size(), 2u);
    EXPECT_EQ(layer->moves[1].x, 40);
}

}  // namespace

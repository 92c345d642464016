/*
 * Checks the forwarder that hands touches on to its scene layer without taking them from the
 * buttons. The scene layer and a button in the middle of the screen write to one event list, so a
 * test can compare the order in which they were reached. setScene must be called before a touch
 * begins, or that touch is not followed.
 */
#include "Screens/Interface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "Screens/Scene.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameFixture;

// A scene layer that records the hooks the forwarder calls, into a shared event list.
class RecordingScene : public Vantor::Scene {
public:
    // Keeps a reference, so the list must outlive the scene; here the fixture owns it.
    explicit RecordingScene(std::vector<std::string>& log) : events(log) {}
    using Vantor::Scene::touch;
    using Vantor::Scene::touchEnded;
    using Vantor::Scene::touchMoved;
    // The using lines above keep the base class's other overloads visible, which these overrides
    // would otherwise hide.
    void touch(ember::Vec2) override { events.push_back("touch"); }
    void touchMoved(ember::Vec2) override { events.push_back("moved"); }
    void touchEnded(ember::Vec2) override { events.push_back("ended"); }
    std::vector<std::string>& events;
};

class InterfaceTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ember::Scene* scene = ember::Scene::create();
        ember::Stage::getInstance()->runWithScene(scene);
        // Made by hand because the constructor takes the event list. autorelease gives up the
        // first reference, so the layer has to be added to the scene before the pool is drained.
        layer = new RecordingScene(events);
        layer->init();
        layer->autorelease();
        scene->addChild(layer);

        button = ember::Widget::create();
        button->setContentSize(ember::Size(100, 100));
        button->setPosition(ember::Vec2(320, 568));
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](ember::Ref*, ember::Widget::TouchEventType type) {
            if (type == ember::Widget::TouchEventType::BEGAN) events.push_back("button began");
            if (type == ember::Widget::TouchEventType::ENDED) events.push_back("button ended");
        });
        layer->addChild(button);

        forwarder = Interface::create();
        // The same global order as in the game scene; it puts the forwarder ahead of the button.
        forwarder->setGlobalZOrder(255);
        layer->addChild(forwarder);
    }

    std::vector<std::string> events;
    RecordingScene* layer = nullptr;
    ember::Widget* button = nullptr;
    Interface* forwarder = nullptr;
};

TEST_F(InterfaceTest, ForwardsEveryPhaseBeforeTheButtonWithoutSwallowing) {
    forwarder->setScene(layer);
    auto* stage = ember::Stage::getInstance();
    stage->touchBegan({320, 568});
    stage->touchMoved({321, 569});
    stage->touchEnded({321, 569});
    // The button has no entry for the move because its listener notes only the beginning and the
    // end.
    EXPECT_EQ(events, (std::vector<std::string>{"touch", "button began", "moved", "ended", "button ended"}));
}

TEST_F(InterfaceTest, WithoutASceneItFollowsNoTouch) {
    auto* stage = ember::Stage::getInstance();
    stage->touchBegan({320, 568});
    // Whether a touch is followed is decided when it begins, so its later phases stay unreported
    // too.
    forwarder->setScene(layer);  // too late for this touch
    stage->touchMoved({321, 569});
    stage->touchEnded({321, 569});
    EXPECT_EQ(events, (std::vector<std::string>{"button began", "button ended"}));
}

TEST_F(InterfaceTest, ACancelledTouchReachesNoHook) {
    forwarder->setScene(layer);
    auto* stage = ember::Stage::getInstance();
    // Starts well away from the button, which covers 100 by 100 around (320, 568), so only hooks
    // can appear in the list.
    stage->touchBegan({10, 10});
    stage->touchMoved({20, 20});
    stage->touchCancelled();
    EXPECT_EQ(events, (std::vector<std::string>{"touch", "moved"}));
}

}  // namespace

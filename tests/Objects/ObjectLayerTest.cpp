#include "Objects/ObjectLayer.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "Manager/GameManager.h"
#include "ember/Create.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameFixture;

// A close-up with one view, on the running title scene.
class ObjectLayerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        layer = ember::createWith<ViewLayer>();
        ember::Stage::getInstance()->getRunningScene()->addChild(layer);
    }

    class ViewLayer : public ObjectLayer {
    public:
        bool init() override {
            if (!initWithRect(ember::Rect(0, 0, 640, 736))) return false;
            auto* front = ember::Widget::create();
            addChild(front);
            views.pushBack(front);
            return true;
        }
        ember::Widget* front() const { return views.front(); }
    };

    ViewLayer* layer = nullptr;
};

TEST_F(ObjectLayerTest, TheOpeningRaisesTheTouchFlagUntilItsTimeHasPassed) {
    EXPECT_TRUE(GameManager::isTouch);
    EXPECT_EQ(layer->getPosition(), ember::Vec2::ZERO);
    EXPECT_EQ(layer->getContentSize().height, 736);
    frames(1);
    EXPECT_FALSE(GameManager::isTouch);
}

TEST_F(ObjectLayerTest, ShowFadesTheCurrentViewIn) {
    frames(1);
    layer->show();
    EXPECT_EQ(layer->front()->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(layer->front()->getOpacity(), 255);
}

TEST_F(ObjectLayerTest, CloseCallsBackWhenTheFadeHasEnded) {
    frames(1);
    int done = 0;
    layer->close([&done] { ++done; });
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(layer->front()->getOpacity(), 0);
    EXPECT_EQ(layer->getOpacity(), 0);
}

}  // namespace

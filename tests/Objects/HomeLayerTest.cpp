#include "Objects/HomeLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameFixture;
using Direction = ObjectLayer::Direction;

constexpr int kTurnFrames = 12;  // 0.2 s

// Rooms on the running title scene, with a tap counter above them.
class HomeLayerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        auto* probe = ember::Widget::create();
        probe->setContentSize(ember::Size(100, 100));
        probe->setPosition(ember::Vec2(320, 1000));
        probe->setTouchEnabled(true);
        probe->addTouchEventListener([this](ember::Ref*, ember::Widget::TouchEventType type) {
            if (type == ember::Widget::TouchEventType::ENDED) ++probeTaps;
        });
        scene()->addChild(probe);
    }

    static ember::Scene* scene() { return ember::Stage::getInstance()->getRunningScene(); }

    // A new room, past its opening.
    HomeLayer* openRoom() {
        HomeLayer* room = HomeLayer::create();
        scene()->addChild(room);
        frames(1);
        return room;
    }

    // The names of the walls that show, in view order.
    static std::vector<std::string> shownWalls(const HomeLayer* room) {
        std::vector<std::string> shown;
        for (ember::Widget* wall : room->getViews()) {
            if (wall->isVisible()) shown.push_back(wall->getName());
        }
        return shown;
    }

    int probeTaps = 0;
};

TEST_F(HomeLayerTest, FourWallsWideWithTheFrontShown) {
    HomeLayer* room = openRoom();
    EXPECT_EQ(room->getContentSize().width, 2560);
    EXPECT_EQ(room->getContentSize().height, 736);
    ASSERT_EQ(room->getViews().size(), 4u);
    EXPECT_EQ(room->getViews().at(3)->getName(), "left");
    EXPECT_EQ(shownWalls(room), (std::vector<std::string>{"front"}));
}

TEST_F(HomeLayerTest, TurnsGoRoundTheWalls) {
    struct Case {
        std::vector<Direction> turns;
        int index;
        const char* wall;
    };
    const Case cases[] = {
        {{Direction::RIGHT}, 1, "right"},
        {{Direction::LEFT}, 3, "left"},
        {{Direction::RIGHT, Direction::RIGHT, Direction::RIGHT, Direction::RIGHT}, 0, "front"},
        {{Direction::LEFT, Direction::LEFT}, 2, "back"},
    };
    for (const Case& c : cases) {
        HomeLayer* room = openRoom();
        for (Direction d : c.turns) {
            room->switchThePoint(d);
            frames(kTurnFrames);
        }
        EXPECT_EQ(room->getCurrentIndex(), c.index) << c.wall;
        EXPECT_EQ(shownWalls(room), (std::vector<std::string>{c.wall}));
        EXPECT_EQ(room->getViews().at(static_cast<size_t>(c.index))->getPositionX(), 0) << c.wall;
        room->removeFromParent();
    }
}

TEST_F(HomeLayerTest, ATurnSlidesBothWallsWhileInputIsBlocked) {
    HomeLayer* room = openRoom();
    ember::Widget* front = room->getViews().at(0);
    ember::Widget* left = room->getViews().at(3);
    room->switchThePoint(Direction::LEFT);
    EXPECT_EQ(room->getCurrentIndex(), 3);  // at once
    EXPECT_EQ(left->getPositionX(), -640);  // waits on the side it comes from
    EXPECT_EQ(shownWalls(room), (std::vector<std::string>{"front", "left"}));

    tapAt({320, 1000});
    frames(kTurnFrames - 2);
    EXPECT_EQ(probeTaps, 0);
    EXPECT_GT(front->getPositionX(), 0);
    EXPECT_LT(left->getPositionX(), 0);
    frames(1);
    EXPECT_EQ(front->getPositionX(), 640);
    EXPECT_EQ(left->getPositionX(), 0);
    tapAt({320, 1000});
    EXPECT_EQ(probeTaps, 1);
}

}  // namespace

#include "Objects/Box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameSceneFixture.h"
#include "Manager/SceneManager.h"
#include "ember/Audio.h"
#include "ember/Particle.h"
#include "ember/PhysicsBody.h"
#include "ember/PhysicsWorld.h"
#include "ember/Scene.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the whole view is the box's tap area; the incense box lies in the box.
const ember::Vec2 kBox(320, 620);
const ember::Vec2 kIncense(400, 260);

class BoxTest : public GameSceneFixture {
protected:
    // The star burst: a particle of "star.plist" added straight to "front".
    static ember::Particle* star(const Box* box) {
        for (ember::Node* child : front(box)->getChildren()) {
            auto* particle = dynamic_cast<ember::Particle*>(child);
            if (particle && particle->getFile() == "star.plist") return particle;
        }
        return nullptr;
    }
    static ember::Widget* flyingMiser(const Box* box) {
        return part(box, "action_")->getChildByName<ember::Widget>("miser");
    }
    static ember::PhysicsWorld* world() {
        return SceneManager::getInstance()->physicsScene->getPhysicsWorld();
    }
    static bool wasPlayed(const char* file) { return !played(file).empty(); }
    static int effects() {
        int count = 0;
        for (const auto& call : ember::Audio::getInstance()->getCalls())
            count += call.command == "playEffect";
        return count;
    }

    // The fight from the tap with the miser, frame by frame.
    struct Fight {
        int burstFrame = -1;
        ember::Vec2 burstAt;
        ember::Vec2 figureAtBurst;
        int burstGoneFrame = -1;
        int launchFrame = -1;
        int freeFrame = -1;
        std::vector<float> heights;  // the flying miser's world y from the launch on
        std::vector<float> scales;   // and its scale
    };
    Fight fight(Box* box) {
        select(ItemManager::MISER);
        ember::Audio::getInstance()->clearCalls();
        tapAt(kBox);
        Fight seen;
        ember::Widget* miser = flyingMiser(box);
        for (int frame = 1; frame <= 780 && seen.freeFrame < 0; ++frame) {
            frames(1);
            if (seen.burstFrame < 0 && star(box)) {
                seen.burstFrame = frame;
                seen.burstAt = star(box)->getPosition();
                seen.figureAtBurst = part(box, "obj")->getPosition();
            }
            if (seen.burstFrame > 0 && seen.burstGoneFrame < 0 && !star(box)) seen.burstGoneFrame = frame;
            if (seen.launchFrame < 0 && wasPlayed("jump.mp3")) seen.launchFrame = frame;
            if (seen.launchFrame > 0) {
                seen.heights.push_back(miser->getParent()->convertToWorldSpace(miser->getPosition()).y);
                seen.scales.push_back(miser->getScale());
            }
            if (!isBlocked()) seen.freeFrame = frame;
        }
        return seen;
    }
};

TEST_F(BoxTest, TheFightBlocksInputForAboutTwelveSecondsWithTheStarBurstAtTheMeetingAfterTwo) {
    Box* box = openReady<Box>();
    const Fight seen = fight(box);
    EXPECT_TRUE(hasUsed(ItemManager::MISER));
    // 2.2 s: the figure and the miser meet, and the burst shows there for 2 s.
    EXPECT_NEAR(seen.burstFrame, 132, 2);
    EXPECT_NEAR(seen.burstAt.x, seen.figureAtBurst.x, 1);
    EXPECT_NEAR(seen.burstAt.y, seen.figureAtBurst.y, 1);
    EXPECT_NEAR(seen.burstAt.x, 337, 1);
    EXPECT_NEAR(seen.burstAt.y, 410, 1);
    EXPECT_NEAR(seen.burstGoneFrame - seen.burstFrame, 120, 2);
    EXPECT_EQ(played("collision.mp3"), std::vector<int>{70});
    // 4.2 s: the flight; 12.2 s: input free again.
    EXPECT_NEAR(seen.launchFrame, 252, 2);
    EXPECT_EQ(played("jump.mp3"), std::vector<int>{100});
    EXPECT_NEAR(seen.freeFrame, 732, 2);
    EXPECT_EQ(played("eye-shine1.mp3"), std::vector<int>{50});

    EXPECT_FALSE(part(box, "obj")->isVisible());
    EXPECT_EQ(part(box, "obj")->getPosition(), ember::Vec2(400, 450));
    EXPECT_FALSE(part(box, "miser")->isVisible());
    EXPECT_EQ(part(box, "hobby")->getOpacity(), 0);
    EXPECT_EQ(part(box, "hobby")->getPosition(), ember::Vec2(218, 356));
    EXPECT_EQ(part(box, "action_")->getOpacity(), 0);
}

TEST_F(BoxTest, TheMiserRisesAndFallsUnderTheSceneGravityWhileItShrinksAndSpinsAndGravityIsOffAfterwards) {
    Box* box = openReady<Box>();
    const float startScale = flyingMiser(box)->getScale();
    const Fight seen = fight(box);
    ASSERT_GT(seen.heights.size(), 300u);
    // Thrown up at 900 points/s under -500 at speed 0.75: the top, about 800 points up, after 2.4 s.
    const auto top = std::max_element(seen.heights.begin(), seen.heights.end());
    EXPECT_NEAR(*top - 410, 800, 30);
    EXPECT_NEAR(static_cast<double>(top - seen.heights.begin()), 144, 3);
    EXPECT_LT(seen.heights.at(300), 410);  // 5 s after the launch it has fallen below its start
    // 0.965 to the power 100: about 3 % within 3.5 s.
    EXPECT_NEAR(seen.scales.at(211) / startScale, std::pow(0.965, 100), 0.002);
    EXPECT_FLOAT_EQ(seen.scales.back(), seen.scales.at(211));
    ember::Widget* miser = flyingMiser(box);
    EXPECT_FLOAT_EQ(miser->getRotation(), 1000);
    EXPECT_EQ(miser->getOpacity(), 0);
    ember::PhysicsBody* body = miser->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->getRadius(), miser->getContentSize().width * 0.25f * startScale);
    EXPECT_FLOAT_EQ(body->getMass(), 50);
    EXPECT_FLOAT_EQ(body->getMaterial().density, 10);
    EXPECT_FLOAT_EQ(body->getMaterial().restitution, 0.5f);
    EXPECT_FLOAT_EQ(body->getMaterial().friction, 10);
    EXPECT_EQ(body->getCategoryBitmask() | body->getCollisionBitmask() | body->getContactTestBitmask(), 0u);
    EXPECT_EQ(world()->getGravity(), ember::Vec2::ZERO);
    EXPECT_FLOAT_EQ(world()->getSpeed(), 0);
}

TEST_F(BoxTest, TheShineShowsForTwoSecondsBeforeTheFlightEnds) {
    Box* box = openReady<Box>();
    select(ItemManager::MISER);
    tapAt(kBox);
    ember::Node* shine = part(box, "action_")->getChildByName("particle");
    frames(548);  // 9.13 s
    EXPECT_FALSE(shine->isVisible());
    frames(6);  // 9.23 s
    EXPECT_TRUE(shine->isVisible());
    frames(116);  // 11.17 s
    EXPECT_TRUE(shine->isVisible());
    frames(6);
    EXPECT_FALSE(shine->isVisible());
}

TEST_F(BoxTest, WithoutTheMiserFirstNoItemStartsAnything) {
    struct Case {
        const char* name;
        ItemManager::ItemType selected;
    };
    const Case cases[] = {
        {"nothing selected", ItemManager::NONE},
        {"the cutter before the miser", ItemManager::CUTTER},
        {"another item", ItemManager::HAMMER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box* box = openReady<Box>();
        if (c.selected != ItemManager::NONE) select(c.selected);
        ember::Audio::getInstance()->clearCalls();
        tapAt(kBox);
        EXPECT_FALSE(isBlocked());
        frames(300);
        EXPECT_FALSE(hasUsed(ItemManager::CUTTER));
        EXPECT_TRUE(part(box, "obj")->isVisible());
        EXPECT_EQ(part(box, "open")->getOpacity(), 0);
        EXPECT_EQ(effects(), 0);
        closeTop();
    }
}

TEST_F(BoxTest, TheCutterCutsTheBoxOpenAndTheIncenseBoxCanBeTakenOnceInputIsFree) {
    use(ItemManager::MISER);
    Box* box = openReady<Box>();
    select(ItemManager::CUTTER);
    ember::Audio::getInstance()->clearCalls();
    tapAt(kBox);
    EXPECT_TRUE(hasUsed(ItemManager::CUTTER));
    ember::Widget* opened = part(box, "open");
    ember::Widget* incense = part(box, "item");
    EXPECT_TRUE(incense->isVisible());
    EXPECT_EQ(incense->getOpacity(), 0);
    frames(88);  // 1.47 s
    EXPECT_FALSE(wasPlayed("cutting_a_paper.mp3"));
    frames(4);
    EXPECT_EQ(played("cutting_a_paper.mp3"), std::vector<int>{100});
    frames(82);  // 2.9 s
    EXPECT_EQ(part(box, "ax")->getPosition(), ember::Vec2(812, 180));
    EXPECT_EQ(opened->getOpacity(), 0);
    EXPECT_EQ(incense->getOpacity(), 0);
    frames(38);  // 3.53 s
    EXPECT_EQ(opened->getOpacity(), 255);
    EXPECT_EQ(incense->getOpacity(), 255);
    frames(26);  // 3.97 s
    EXPECT_FALSE(wasPlayed("greate.mp3"));
    frames(4);
    EXPECT_EQ(played("greate.mp3"), std::vector<int>{100});
    EXPECT_TRUE(isBlocked());
    frames(30);  // 4.53 s
    EXPECT_FALSE(isBlocked());

    tapAt(kIncense);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::INSENCE_STICKER_1));
}

TEST_F(BoxTest, ReopenedItShowsWhatIsLeftOfTheFigureAndTheBox) {
    struct Case {
        const char* name;
        std::vector<ItemManager::ItemType> used;
        bool taken;
        bool figure;
        int boxOpacity;
        bool incense;
    };
    const Case cases[] = {
        {"closed with its figure", {}, false, true, 0, false},
        {"figure gone", {ItemManager::MISER}, false, false, 0, false},
        {"cut open", {ItemManager::MISER, ItemManager::CUTTER}, false, false, 255, true},
        {"emptied", {ItemManager::MISER, ItemManager::CUTTER}, true, false, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgress();
        for (ItemManager::ItemType item : c.used)
            use(item);
        if (c.taken) obtain(ItemManager::INSENCE_STICKER_1);
        Box* box = openReady<Box>();
        EXPECT_EQ(part(box, "obj")->isVisible(), c.figure);
        EXPECT_EQ(part(box, "open")->getOpacity(), c.boxOpacity);
        EXPECT_EQ(part(box, "item")->isVisible(), c.incense);
        closeTop();
    }
}

TEST_F(BoxTest, AFileWithoutTheFlightIsLoggedAndTheMiserCannotLockTheGame) {
    sumiro::test::LogLines logs;
    useDamagedFiles("Objects/damagedleftwall");
    openReady<Box>();
    EXPECT_TRUE(logs.contains("no \"action_\" under"));
    select(ItemManager::MISER);
    tapAt(kBox);
    frames(1);
    EXPECT_FALSE(isBlocked());
    EXPECT_FALSE(hasUsed(ItemManager::MISER));
}

}  // namespace

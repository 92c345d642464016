/*
 * Runs circle bodies in a physics scene and checks how velocity, gravity, speed and limits move
 * their nodes, and how bodies join and leave the world. The fixture makes that scene the running
 * one, and each stepFrame then advances the simulation and writes the result to the node's
 * position.
 */
#include "EngineFixture.h"
#include "ember/Actions.h"
#include "ember/PhysicsBody.h"
#include "ember/PhysicsWorld.h"

using namespace ember;

namespace {

class PhysicsTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base must be set up first, since stage() is used right after it.
        EngineFixture::SetUp();
        world = Scene::createWithPhysics();
        stage()->replaceScene(world);
    }
    Node* bodyNode(Vec2 at) {
        Node* n = Node::create();
        n->setPosition(at);
        // The body is attached while the node is still outside the scene, so it enters the world
        // through addChild.
        n->setPhysicsBody(PhysicsBody::createCircle(10, PhysicsMaterial(10, 0.5f, 10)));
        world->addChild(n);
        return n;
    }
    Scene* world = nullptr;
};

TEST_F(PhysicsTest, TheWorldStartsWithoutGravityAtSpeedOne) {
    EXPECT_EQ(world->getPhysicsWorld()->getGravity(), Vec2::ZERO);
    EXPECT_EQ(world->getPhysicsWorld()->getSpeed(), 1.0f);
    EXPECT_EQ(Scene::create()->getPhysicsWorld(), nullptr);
}

TEST_F(PhysicsTest, WithoutGravityOrVelocityNothingMoves) {
    Node* n = bodyNode(Vec2(123.25f, 456.5f));
    stage()->stepFrames(600);
    EXPECT_EQ(n->getPosition(), Vec2(123.25f, 456.5f));
}

TEST_F(PhysicsTest, ALaunchedBodyRisesAndFallsSemiImplicitly) {
    Node* n = bodyNode(Vec2(100, 100));
    n->getPhysicsBody()->setVelocity(Vec2(0, 900));
    world->getPhysicsWorld()->setGravity(Vec2(0, -500));
    world->getPhysicsWorld()->setSpeed(0.75f);
    stage()->stepFrame();
    const float h = Stage::DEFAULT_INTERVAL * 0.75f;
    // Gravity changes the velocity first, and the new velocity then moves the body. With a frame
    // of 1/60 s, h is 0.0125, the velocity 893.75 and the position about 111.17; moving with the
    // old velocity would give 111.25.
    EXPECT_FLOAT_EQ(n->getPositionY(), 100 + (900 - 500 * h) * h);
    float peak = 0;
    for (int i = 0; i < 300; ++i) {
        stage()->stepFrame();
        peak = std::max(peak, n->getPositionY());
    }
    // The ideal peak is 900 * 900 / (2 * 500) = 810 above the start, about 910. The flight lasts
    // 3.6 simulated seconds, and at 1/60 s a frame the 300 frames cover 3.75.
    EXPECT_GT(peak, 800);
    EXPECT_LT(n->getPositionY(), 100);  // and back down past the start
}

TEST_F(PhysicsTest, SettingThePositionMovesTheBodyAndRotationStaysTheNodes) {
    Node* n = bodyNode(Vec2(0, 0));
    n->getPhysicsBody()->setVelocity(Vec2(60, 0));
    n->runAction(RotateTo::create(1.0, 90));
    stage()->stepFrame();
    n->setPosition(500, 500);
    stage()->stepFrames(59);
    // The position set by hand replaces the simulated one while the velocity of 60 carries on, so
    // 59 frames add about 59 units. The first frame and these 59 also complete the one-second
    // turn, which the body does not overwrite.
    EXPECT_NEAR(n->getPositionX(), 500 + 59 * 60 * Stage::DEFAULT_INTERVAL, 1e-3);
    EXPECT_EQ(n->getPositionY(), 500);
    EXPECT_EQ(n->getRotation(), 90);
}

TEST_F(PhysicsTest, TheVelocityLimitCapsTheSpeed) {
    Node* n = bodyNode(Vec2(0, 0));
    n->getPhysicsBody()->setVelocityLimit(350);
    n->getPhysicsBody()->setVelocity(Vec2(0, -1000));
    stage()->stepFrame();
    EXPECT_FLOAT_EQ(n->getPhysicsBody()->getVelocity().length(), 350);
}

TEST_F(PhysicsTest, BodiesFollowTheirNodeIntoAndOutOfTheWorld) {
    Node* n = bodyNode(Vec2(0, 0));
    PhysicsBody* first = n->getPhysicsBody();
    EXPECT_EQ(first->getWorld(), world->getPhysicsWorld());
    PhysicsBody* second = PhysicsBody::createCircle(5);
    n->setPhysicsBody(second);  // replaced at every setup
    EXPECT_EQ(first->getNode(), nullptr);
    EXPECT_EQ(first->getWorld(), nullptr);
    // The swap happens while the node is in the scene, so one call must take the old body out of
    // the world and put the new one in.
    EXPECT_EQ(world->getPhysicsWorld()->getBodies(), std::vector<PhysicsBody*>{second});
    n->removeFromParent();
    EXPECT_TRUE(world->getPhysicsWorld()->getBodies().empty());
}

}  // namespace

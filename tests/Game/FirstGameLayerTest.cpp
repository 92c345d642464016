/*
 * Plays the noodle game through its host layer, with taps and simulated time, and checks what the
 * player would see and hear. Most tests open the game at its title, go through the two tutorial
 * pages with playToTheGame, place the two moving objects by hand and then tap to scoop. Placing
 * both objects and queueing random numbers makes the outcome of a scoop or respawn exact. The
 * waits are chosen to end just before or just after a timed step, so changing a duration in the
 * game means working them out again. A win is followed up to the point where the host leaves the
 * stack and the condition is complete.
 */
#include "Game/FirstGameLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/GameLayer.h"
#include "MachineFixture.h"
#include "ember/FileUtils.h"
#include "ember/ImageView.h"
#include "ember/Particle.h"
#include "ember/PhysicsBody.h"
#include "ember/PhysicsWorld.h"
#include "ember/Random.h"
#include "ember/Scene.h"

namespace {

using sumiro::test::MachineFixture;

constexpr char kNoodle[] = "game1_soumen.png";
constexpr char kFish[] = "game_fish_2.png";
// Where an eaten object is held, which differs by picture: the noodle and the fish each have their
// own point.
const ember::Vec2 kNoodleMouth(98, 378);
const ember::Vec2 kFishMouth(105, 406);
const ember::Vec2 kAnywhere(320, 600);
constexpr int kCatchFrames = 8;  // the 0.1-s scoop and a frame

// The host and the game are kept as plain pointers for the test's convenience. They belong to the
// layer stack, so they must not be used once the host has been popped.
class FirstGameLayerTest : public MachineFixture {
protected:
    /// The noodle game in its host on the room, at its title.
    void openGame(const std::vector<Type>& complete = {}) {
        enterGame({}, complete);
        host = openOnRoom(GameLayer::createWithItemType(Item(1)));
        noodles = dynamic_cast<FirstGameLayer*>(host->getGame());
        // A failed ASSERT returns from this helper and not from the test that called it.
        ASSERT_NE(noodles, nullptr);
    }
    ember::Node* root() const { return noodles->getChildren().front(); }
    // Parts are found by their name among the children of the game's first child, so this works
    // only once openGame has set the game.
    ember::ImageView* part(const std::string& name) const {
        return root()->getChildByName<ember::ImageView>(name);
    }
    ember::ImageView* object(int n) const { return part("obj" + std::to_string(n)); }
    ember::Node* cover() const { return part("gauge")->getChildByName("black"); }

    /// Start, both pages, and the end of the tutorial 1 s after the last tap, with the 1.2 s
    /// until play and its 2-s block.
    void playToTheGame() {
        tapOn(part("start"));
        seconds(2.05);  // input is blocked for 2 s; the first page is shown from 1.6 s
        tapOn(part("black"));
        seconds(2.55);  // the first page fades out over 1 s, the second in 0.5 s later over 1 s
        tapOn(part("black"));
        // The tutorial ends 1 s after the tap and the block lasts 2 s more, so input is free from
        // 3 s. Play itself has begun by then, at 2.2 s.
        seconds(3.05);
        ASSERT_FALSE(isBlocked());
    }
    /// Puts an object at x on the flume with the picture, moving and fully shown.
    void place(int n, float x, const char* picture) const {
        ember::ImageView* o = object(n);
        // Opacity, rotation and tag are reset because eating changes them: an eaten object is
        // turned by 90 degrees, has tag -1 and fades. Tag 100 marks an object that is still on the
        // flume.
        o->loadTexture(picture);
        o->setPosition(x, 296);
        o->setOpacity(255);
        o->setRotation(0);
        o->setTag(100);
    }
    /// One noodle eaten from the catch zone, and the 3 s until the boy is ready again.
    void eatANoodle() {
        place(1, 190, kNoodle);
        // The second object is put far to the right, out of reach of the scoop, so that the first
        // is the one taken.
        place(2, 1000, kFish);
        tapAt(kAnywhere);
        // The scoop takes 0.1 s and eating blocks input for 3 s, so at 3.15 s the next tap is
        // accepted.
        seconds(3.15);
    }

    GameLayer* host = nullptr;
    FirstGameLayer* noodles = nullptr;
};

TEST_F(FirstGameLayerTest, TheTitleMovesTheFieldAndTheTutorialTurnsOnlyFullyShownPages) {
    openGame();
    const float x = object(1)->getPositionX();
    const float far = root()->getChildByTag(0)->getPositionX();
    const float near = root()->getChildByTag(2)->getPositionX();
    frames(1);
    // The layers move at different speeds, which gives depth: the objects by 3 a frame, the far
    // strip by 0.3 and the near one by 4. The positions were read before the frame, so the checks
    // don't depend on where things start.
    EXPECT_FLOAT_EQ(object(1)->getPositionX(), x - 3);
    EXPECT_FLOAT_EQ(root()->getChildByTag(0)->getPositionX(), far - 0.3f);
    EXPECT_FLOAT_EQ(root()->getChildByTag(2)->getPositionX(), near - 4.0f);

    tapOn(part("start"));
    EXPECT_TRUE(isBlocked());
    EXPECT_EQ(played("decision3.mp3"), std::vector<int>{70});
    seconds(0.65);
    EXPECT_FALSE(part("title")->isVisible());
    seconds(1.4);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(part("tutorial_1")->getOpacity(), 255);

    tapOn(part("black"));
    seconds(0.5);  // the first page is half gone
    // This tap must be ignored. The same goes for the next one, at 2 s: the second page starts to
    // show at 1.5 s and is complete at 2.5 s. At 2.6 s it stands at full opacity, which it would
    // not if either tap had turned it.
    tapOn(part("black"));
    seconds(1.5);  // the second page is half shown
    tapOn(part("black"));
    seconds(0.6);
    EXPECT_EQ(part("tutorial_1")->getOpacity(), 0);
    EXPECT_EQ(part("tutorial_2")->getOpacity(), 255) << "a page still fading stays";
    EXPECT_FALSE(isBlocked());

    tapOn(part("black"));
    EXPECT_FALSE(part("gauge")->isVisible());
    // The last page takes 1 s to end and play follows 1.2 s later, at 2.2 s, so the gauge is there
    // at 2.25 s.
    seconds(2.25);
    EXPECT_TRUE(part("gauge")->isVisible()) << "playing from 1.2 s after the end of the last page";
    EXPECT_EQ(noodles->getOpacity(), 0) << "the white has gone";
}

// Which object a scoop takes; the objects move on for the 0.1 s of the scoop.
struct Catch {
    const char* name;
    float x1;
    const char* picture1;
    float x2;
    const char* picture2;
    int eaten;  // 0 for none
};

class CatchTest : public FirstGameLayerTest, public ::testing::WithParamInterface<Catch> {};

TEST_P(CatchTest, TheScoopTakesTheObjectAheadOrANoodleInTheZone) {
    const Catch& c = GetParam();
    openGame();
    playToTheGame();
    place(1, c.x1, c.picture1);
    place(2, c.x2, c.picture2);
    tapAt(kAnywhere);
    // The arm moves at the tap itself, before it is known whether the scoop will take anything.
    EXPECT_TRUE(part("arm2")->isVisible());
    frames(kCatchFrames);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("object " + std::to_string(n));
        ember::ImageView* o = object(n);
        // An object that was not taken keeps tag 100 and gets no further checks. With 0 expected,
        // both objects go this way.
        if (n != c.eaten) {
            EXPECT_EQ(o->getTag(), 100);
            continue;
        }
        EXPECT_EQ(o->getTag(), -1);
        // The picture tells which of the two mouth points applies, since a case may have the fish
        // or the noodle eaten.
        const bool noodle = o->getTextureFile() == kNoodle;
        EXPECT_EQ(o->getPosition(), noodle ? kNoodleMouth : kFishMouth);
        EXPECT_FLOAT_EQ(o->getRotation(), 90);
    }
    EXPECT_EQ(part("arm3")->isVisible(), c.eaten != 0);
    // With nothing eaten, the short blocker of the scoop has already run out after these frames,
    // so input is free again.
    EXPECT_EQ(isBlocked(), c.eaten != 0) << "eating blocks input for 3 s";
}

// The cases set the rules against each other. A noodle at 150 wins over a fish at 100, but of two
// fish at 100 and 150 the first is taken. With the first fish at -20, the second is taken even
// from 900. Two noodles at 300 and 900 are both missed, since neither is in the zone.
INSTANTIATE_TEST_SUITE_P(
    Fields, CatchTest,
    ::testing::Values(Catch{"AFishAheadOfTheFirstBehindTheBoy", -20, kNoodle, 150, kFish, 2},
                      Catch{"ANoodleInTheZoneIsPreferred", 100, kFish, 150, kNoodle, 2},
                      Catch{"TheFirstAheadOfTheBoy", 100, kFish, 150, kFish, 1},
                      Catch{"TheZoneMetBehindTheBoyTakesTheSecondFarRight", -20, kFish, 900, kFish, 2},
                      Catch{"NothingInTheZone", 300, kNoodle, 900, kNoodle, 0}),
    [](const ::testing::TestParamInfo<Catch>& test) { return test.param.name; });

TEST_F(FirstGameLayerTest, ANoodleFillsTheGaugeAndSpeedsUpAFishChangesNeither) {
    openGame();
    playToTheGame();
    struct Step {
        const char* picture;
        float gauge;
        float speed;
        const char* sound;
    };
    // The noodle stands between two fish on purpose: the first fish shows that the gauge stays at
    // 1.0 and the speed at 3, and the last shows that a fish does not undo the 0.8 and the 5 that
    // the noodle brought.
    const Step steps[] = {
        {kFish, 1.0f, 3, "jump.mp3"}, {kNoodle, 0.8f, 5, "ramen.mp3"}, {kFish, 0.8f, 5, "jump.mp3"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.picture);
        place(1, 190, step.picture);
        place(2, 1000, kFish);
        tapAt(kAnywhere);
        seconds(3.15);
        // The gauge is lowered by subtraction in single precision, so 0.8 is met only within a
        // small tolerance.
        EXPECT_NEAR(cover()->getScaleY(), step.gauge, 1e-6);
        ASSERT_FALSE(played(step.sound).empty());
        // The latest entry is the one that counts, because the fish sound is played in two of the
        // steps.
        EXPECT_EQ(played(step.sound).back(), 100);
        // Object 2 is brought to a known place so that one frame shows the speed: from 500 it goes
        // to 497 at first and to 495 once a noodle has been eaten.
        place(2, 500, kFish);
        frames(1);
        EXPECT_FLOAT_EQ(object(2)->getPositionX(), 500 - step.speed);
    }
}

// The gauge's cover loses 0.2, or 0.1 after the ending, in single precision: 5 or 9 noodles.
struct Gauge {
    const char* name;
    bool afterEnding;
    int noodles;
};

class GaugeTest : public FirstGameLayerTest, public ::testing::WithParamInterface<Gauge> {};

TEST_P(GaugeTest, TheLastNoodleWinsAndTheGameClosesSixSecondsAfterItFaded) {
    const Gauge& c = GetParam();
    openGame(c.afterEnding ? std::vector<Type>{Type::GAME_CLEAR} : std::vector<Type>{});
    playToTheGame();
    // The loop stops one noodle short of the win. The last is eaten step by step below, since the
    // helper's wait would run past the moments to be checked.
    for (int n = 1; n < c.noodles; ++n)
        eatANoodle();
    EXPECT_FALSE(noodles->isCleared());
    // The scale is widened to double so that it is compared with the double 0.1. After four steps
    // of 0.2 or eight of 0.1 it is still about 0.2, so the game goes on.
    EXPECT_GE(static_cast<double>(cover()->getScaleY()), 0.1);

    place(1, 190, kNoodle);
    place(2, 1000, kFish);
    tapAt(kAnywhere);
    seconds(2.2);  // the scoop, 1.5 s to the gulp, 0.5 s of fading
    EXPECT_TRUE(noodles->isCleared());
    if (c.afterEnding) {
        // In exact arithmetic nine steps of 0.1 would leave 0.1 itself, which is not below the
        // limit. The rounding of single precision leaves 0.09999993, so the ninth noodle wins and
        // no tenth is needed.
        EXPECT_FLOAT_EQ(cover()->getScaleY(), 0.09999993f);
    }
    EXPECT_LT(static_cast<double>(cover()->getScaleY()), 0.1);
    // A win takes the boy's body out of its category, which is 1 during play, as the body test
    // shows.
    EXPECT_EQ(part("me")->getPhysicsBody()->getCategoryBitmask(), 0u);

    // Counted from the tap, the noodle has faded at 2.1 s, so the clapping comes at 5.1 s and the
    // close at 8.1 s. The checks fall at 5.2 s, at 8.0 s with the game still open, and at 8.3 s
    // with it gone.
    seconds(3.0);
    EXPECT_EQ(played("clap.m4a").size(), 1u) << "3 s after the noodle faded";
    seconds(2.8);
    EXPECT_FALSE(isComplete(Type::MINI_GAME_1));
    EXPECT_EQ(part("clear")->getOpacity(), 255);
    EXPECT_EQ(top(), host);
    seconds(0.3);
    EXPECT_TRUE(isComplete(Type::MINI_GAME_1));
    EXPECT_EQ(stackSize(), 1u) << "the game scene has popped the host";
}

INSTANTIATE_TEST_SUITE_P(Games, GaugeTest,
                         ::testing::Values(Gauge{"FirstGameFiveNoodles", false, 5},
                                           Gauge{"AfterTheEndingNineNoodles", true, 9}),
                         [](const ::testing::TestParamInfo<Gauge>& test) { return test.param.name; });

TEST_F(FirstGameLayerTest, TapsScoopOnlyWhilePlayingAndBothObjectsAreFullyShown) {
    openGame();
    noodles->touch(kAnywhere);  // at the title
    EXPECT_FALSE(part("arm2")->isVisible());
    EXPECT_FALSE(isBlocked());

    playToTheGame();
    place(1, 100, kNoodle);
    place(2, 1000, kFish);
    // Object 1 alone would be a good catch at 100. Hiding the other is enough to refuse the scoop.
    object(2)->setOpacity(0);  // as an eaten noodle drifts on
    tapAt(kAnywhere);
    EXPECT_FALSE(part("arm2")->isVisible());
    EXPECT_TRUE(isBlocked()) << "the 0.1-s blocker all the same";
    frames(kCatchFrames);
    EXPECT_EQ(object(1)->getTag(), 100);
    EXPECT_FALSE(isBlocked());

    noodles->collision();  // clears the game without a win
    // Both objects are fully shown again, so the cleared game is the one reason left for the tap
    // to do nothing.
    object(2)->setOpacity(255);
    noodles->touch(kAnywhere);
    EXPECT_FALSE(part("arm2")->isVisible());
    EXPECT_FALSE(isBlocked());

    // The collision's star at the boy for 2 s.
    EXPECT_EQ(played("collision.mp3"), std::vector<int>{70});
    frames(7);
    // The star is added last, so it is looked for at the end of the children. The same lookup
    // gives null once it has been removed after 2 s.
    auto* star = dynamic_cast<ember::Particle*>(noodles->getChildren().back());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getFile(), "star.plist");
    EXPECT_EQ(star->getPosition(), part("me")->getPosition());
    EXPECT_FLOAT_EQ(star->getScale(), 0.5f);
    EXPECT_EQ(star->getLocalZOrder(), 100);
    seconds(2.05);
    EXPECT_EQ(dynamic_cast<ember::Particle*>(noodles->getChildren().back()), nullptr);
}

TEST_F(FirstGameLayerTest, ObjectsLeftBehindAreRespawnedOneAFrameFurthestLeftFirst) {
    openGame();
    // Both objects are beyond the left limit, and object 1 is further out. It is also made to look
    // eaten, with opacity 0, a turn of 90 and another tag, so the respawn has to restore each of
    // these.
    place(1, -150, kNoodle);
    place(2, -120, kNoodle);
    object(1)->setOpacity(0);
    object(1)->setRotation(90);
    object(1)->setTag(1);
    // Each respawn takes two numbers, the picture first. The x is 700 plus an offset: 40 gives
    // 740, while 641 wraps round to 1 and gives 701. A different order of draws in the game would
    // mix up pictures and places.
    ember::Random::getInstance()->queue({1, 40, 9, 641});  // picture, x; picture, x
    frames(1);
    EXPECT_EQ(object(1)->getTextureFile(), "game_fish_2.png");
    EXPECT_EQ(object(1)->getPosition(), ember::Vec2(740, 296));
    EXPECT_EQ(object(1)->getOpacity(), 255);
    EXPECT_FLOAT_EQ(object(1)->getRotation(), 0);
    EXPECT_EQ(object(1)->getTag(), 100);
    EXPECT_FLOAT_EQ(object(2)->getPositionX(), -123) << "the other waits for the next frame";

    frames(1);
    EXPECT_EQ(object(2)->getTextureFile(), "game1_soumen.png") << "9 mod 6 is the fourth picture";
    EXPECT_EQ(object(2)->getPosition(), ember::Vec2(701, 296));
    // An empty queue shows that the two respawns took exactly the four numbers.
    EXPECT_EQ(ember::Random::getInstance()->getQueuedCount(), 0u);
}

TEST_F(FirstGameLayerTest, AStripImageLeavingOnTheLeftGoesBehindTheOther) {
    openGame();
    ember::Node* a = root()->getChildByTag(2);
    ember::Node* b = root()->getChildByTag(3);
    a->setPositionX(-639);
    b->setPositionX(1);
    frames(1);
    // At 4 a frame, a would reach -643, more than its width of 640 to the left. It is set 640 to
    // the right of b's new place instead: -3 + 640 = 637, which leaves no gap.
    EXPECT_FLOAT_EQ(a->getPositionX(), 637);
    EXPECT_FLOAT_EQ(b->getPositionX(), -3);
    // In 160 frames each strip travels 640. That brings a from 637 to -3 and b from -3 to -643, so
    // b has just been moved behind a, to 637.
    frames(160);  // b leaves in turn and goes behind a
    EXPECT_FLOAT_EQ(b->getPositionX(), a->getPositionX() + 640);
    EXPECT_LT(a->getPositionX(), 0);
}

TEST_F(FirstGameLayerTest, TheBoyGetsABodyThatTouchesNothingThreeSecondsAfterTheTutorial) {
    openGame();
    auto* world = SceneManager::getInstance()->physicsScene->getPhysicsWorld();
    EXPECT_EQ(world->getGravity(), ember::Vec2::ZERO);
    EXPECT_FLOAT_EQ(world->getSpeed(), 1.0f);
    playToTheGame();
    // The helper ends about 2 s after the tutorial, so the body is not there yet; another second
    // brings it.
    EXPECT_EQ(part("me")->getPhysicsBody(), nullptr);
    seconds(1.0);
    const ember::PhysicsBody* body = part("me")->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    // The radius is the boy's size of 160 times a factor of 0.2, which is 32.
    EXPECT_FLOAT_EQ(body->getRadius(), 160 * 0.2f);
    EXPECT_FLOAT_EQ(body->getMass(), 50);
    EXPECT_FLOAT_EQ(body->getMaterial().density, 10);
    EXPECT_FLOAT_EQ(body->getMaterial().friction, 10);
    EXPECT_EQ(body->getCategoryBitmask(), 1u);
    EXPECT_EQ(body->getCollisionBitmask(), 0u);
    EXPECT_EQ(body->getContactTestBitmask(), 2u);
    // Without gravity and with a collision mask of 0, nothing should push the boy, so his place
    // must be the same a second later.
    const ember::Vec2 place = part("me")->getPosition();
    seconds(1.0);
    EXPECT_EQ(part("me")->getPosition(), place);
}

// A win after an earlier one needs only a short cover; the first covers the wait for the fan corner.
TEST_F(FirstGameLayerTest, TheEndBlocksLongerForTheFirstWin) {
    // The first win has to come first: the second pass enters no new game but opens another host
    // on the room that the first pass left behind.
    for (bool wonBefore : {false, true}) {
        SCOPED_TRACE(wonBefore ? "won before" : "first win");
        if (wonBefore) {
            complete(Type::MINI_GAME_1);
            host = openOnRoom(GameLayer::createWithItemType(Item(1)));
            noodles = dynamic_cast<FirstGameLayer*>(host->getGame());
        } else {
            openGame();
        }
        seconds(0.5);
        noodles->close();
        EXPECT_TRUE(isComplete(Type::MINI_GAME_1));
        // A repeated win blocks for 0.2 s, so 0.25 s after the close only the first win still
        // holds input. Another 5.8 s make 6.05 s, past the longer block of 6 s as well.
        seconds(0.25);
        EXPECT_EQ(isBlocked(), !wonBefore);
        seconds(5.8);
        EXPECT_FALSE(isBlocked());
        EXPECT_EQ(stackSize(), 1u);
    }
}

TEST_F(FirstGameLayerTest, AFileWithoutItsPartsLeavesTheGameInert) {
    enterGame();
    // The room is entered with the intact files, and only then do the search paths switch to the
    // test data, so the damage is limited to the game's own file.
    ember::FileUtils::getInstance()->resetSearchPaths();
    ember::FileUtils::getInstance()->addSearchPath(std::string(SUMIRO_TEST_DATA) + "/Game");
    // The log is captured from before the host opens, because the missing part is reported while
    // the game is being created.
    sumiro::test::LogLines log;
    host = openOnRoom(GameLayer::createWithItemType(Item(1)));
    ASSERT_NE(host->getGame(), nullptr);
    EXPECT_TRUE(log.contains("\"title\""));
    tapOn(host->getGame()->getChildren().front()->getChildByName("start"));
    tapAt(ember::Vec2(320, 300));
    // Ten seconds are enough for the tutorial or a catch to run, had one of the taps started it.
    seconds(10);
    EXPECT_FALSE(isBlocked());
    EXPECT_TRUE(played("decision3.mp3").empty());
    EXPECT_EQ(top(), host);
}

}  // namespace

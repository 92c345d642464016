/*
 * Runs close-up layers inside a live game scene and checks them frame by frame, at 60 frames a
 * second, so that the durations in seconds become exact frame counts. FixtureCloseUp exercises the
 * base class's pattern and counts what happens to it; the plain layer tests use a view built by
 * hand, and the bonus cat tests open the game's own close-ups. A test that needs the room calls
 * enterGame() first, opens a layer from the top of the stack, lets its opening pass and then taps
 * or steps frames. Many cases share one running game, so they reset the progress or remove their
 * layer before the next case.
 */
#include "Objects/ObjectLayer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "Data/Condition.h"
#include "Data/Item.h"
#include "Data/ObjectConstants.h"
#include "GameSceneFixture.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Objects/BoxView.h"
#include "Objects/Car.h"
#include "Objects/Clock.h"
#include "Objects/Door.h"
#include "Objects/FireHydrant.h"
#include "Objects/KokeshiShelf.h"
#include "Objects/MiniFusumaView.h"
#include "Objects/TreeEx.h"
#include "Screens/FrameLayer.h"
#include "Screens/GameScene.h"
#include "Screens/ItemListLayer.h"
#include "ember/Audio.h"
#include "ember/Button.h"
#include "ember/Create.h"
#include "ember/FileUtils.h"
#include "ember/ImageView.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameSceneFixture;
using sumiro::test::LogLines;
using Condition = ProgressManager::ConditionType;

constexpr int kFadeFrames = 121;   // the 2-second fade into a scene, after which touches arrive
constexpr int kOpeningFrames = 2;  // the opening's block, then show()'s fade-in
constexpr int kTurnFrames = 12;    // 0.2 s
const ember::Vec2 kRight(570, 836);
// These points are handed to tapAt and have to lie over the obj, item, bonus and number 2 widgets
// of the fixture's scene file. If a widget is moved there, its point has to follow, or the tap
// misses.
const ember::Vec2 kObj(100, 600);
const ember::Vec2 kItem(320, 600);
const ember::Vec2 kBonus(540, 600);
const ember::Vec2 kNeedy(200, 100);

// A close-up written on the base the way the game's close-ups are: its file, its parts, its taps
// and its rewards. It also carries a lock's settle, so that the closing can be checked against it.
class FixtureCloseUp : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FixtureCloseUp.csb";

    static FixtureCloseUp* create() { return createFrom(LAYER_NAME); }
    // Takes the file name as a parameter so that the same class can also be built from a file that
    // has no front or does not exist.
    static FixtureCloseUp* createFrom(const char* file) {
        return ember::createWithInit<FixtureCloseUp>(&FixtureCloseUp::initFrom, file);
    }

    // Fails only when the base refuses the layer. A part that is not found leaves a null pointer,
    // which is still passed to the event setters below, and the empty close-up test depends on
    // their accepting it. The parts are looked up before loadAndShow(), which has run loadLayer()
    // once by the time the layer is returned.
    bool initFrom(const char* file) {
        namespace Name = ObjectConstants::ObjectName;
        if (!initWithLayerName(file)) return false;
        obj = parts().named(Name::OBJ);
        item = parts().named(Name::ITEM);
        bonus = parts().named(Name::BONUS);
        setWidgetEvent(obj, [this] { ++taps; });
        setItemEvent(ItemManager::KEY, item);
        needy = parts().numbered(2);
        // The hammer is picked up only with the first battery selected. The callback notes whether
        // the hammer already counts as got at that moment, which pins down the order of the
        // callback and the adding of the item.
        setItemEvent(ItemManager::HAMMER, needy, ItemManager::BATTERY_1, [this] {
            ++dones;
            gotAtDone = ItemManager::getInstance()->getItem(ItemManager::HAMMER)->isGet();
        });
        setBonusGameItem(BonusListLayer::DOOR, bonus);
        // Without this, update() would not be called each frame and a right entry would never be
        // accepted.
        scheduleUpdate();
        return loadAndShow();
    }

    // Runs when the layer is made and again when a close-up above it is popped, so whatever it
    // starts must bear repetition. The reveal does, because the DOOR marker stops a second one.
    void loadLayer() override {
        ++loads;
        revealOnce(
            isComplate(Condition::DOOR_INPUT), Condition::DOOR, [this] { ++reveals; },
            {.delay = 1.0f, .blockSeconds = 0.5f, .sound = SoundManager::fileName::GREATE, .volume = 1.0f});
    }

    // The settle of a lock: a right entry left alone for more than half a second is accepted.
    void update(float dt) override {
        // The counter belongs to the base class, and close() sets it to -1000. From there the
        // frame times added here cannot pass 0.5 for over a quarter of an hour, so a layer that is
        // fading out does not accept.
        counter += dt;
        if (!entryRight || counter <= 0.5f) return;
        // Lowered before the acceptance, since update() goes on running during the one second
        // until the layer is popped and would otherwise accept again on the next frame.
        entryRight = false;
        ++accepted;
        ProgressManager::getInstance()->complateCondition(Condition::CLOCK_INPUT);
        // Input stays blocked for 2 s from here, while the pop starts after 1 s, so the blocker
        // outlives this layer.
        closeItself(2.0f, SoundManager::fileName::CORRECT, 1.0f, 1.0f);
    }

    // Starting again from 0 measures the half second from the latest entry, not from the opening
    // of the layer.
    void enterRightEntry() {
        entryRight = true;
        counter = 0;
    }

    using ObjectLayer::parts;

    // Each of these stays null when the file has no such part.
    ember::Widget* obj = nullptr;
    ember::Widget* item = nullptr;
    ember::Widget* bonus = nullptr;
    ember::Widget* needy = nullptr;  // picked up only while the first battery is selected
    int taps = 0;
    int dones = 0;
    // False is also the value when the callback has not run, so this flag says something only
    // together with dones.
    bool gotAtDone = false;
    int loads = 0;
    int reveals = 0;
    int accepted = 0;
    bool entryRight = false;
};

// A later game (tutorial seen) that each test enters with the items and conditions it saves, so
// that the item bar fills from them; the fixture close-ups' files are searched too.
class ObjectLayerTest : public GameSceneFixture {
protected:
    ObjectLayerTest() : GameSceneFixture(Entry::BY_TEST) {}
    void SetUp() override {
        GameSceneFixture::SetUp();
        ember::FileUtils::getInstance()->addSearchPath(std::string(SUMIRO_TEST_DATA) + "/Objects");
    }

    static ember::Scene* runningScene() { return ember::Stage::getInstance()->getRunningScene(); }

    // Opens a close-up from the top of the game's stack, as a tap handler there does; the new
    // layer pushes itself while it is made.
    template <class Make>
    auto* openFromTop(Make make) {
        // The opener has to be read before make() runs. The new layer pushes itself while it is
        // made, so top() would afterwards return that layer and it would be added to itself.
        ObjectLayer* opener = top();
        auto* layer = make();
        opener->addChild(layer);
        return layer;
    }
    // A fixture close-up opened from the top, past its opening.
    FixtureCloseUp* openOn() {
        FixtureCloseUp* layer = openFromTop([] { return FixtureCloseUp::create(); });
        frames(kOpeningFrames);
        return layer;
    }

    // Looks at direct children only and returns the first of the wanted type, or null when there
    // is none. The pick-up tests use it to see whether a FrameLayer has been put on the game
    // scene.
    template <class T>
    static T* childOf(ember::Node* parent) {
        for (ember::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
};

// --- opening, show and close on a plain layer ------------------------------------------------

class PlainLayerTest : public ObjectLayerTest {
protected:
    // The layer goes straight onto the running scene and not onto the game's stack of close-ups,
    // so these tests need no enterGame().
    void SetUp() override {
        ObjectLayerTest::SetUp();
        layer = ember::createWith<ViewLayer>();
        runningScene()->addChild(layer);
    }

    // A layer without a scene file: a 640 by 736 area with one empty widget as its only view.
    class ViewLayer : public ObjectLayer {
    public:
        bool init() override {
            if (!initWithRect(ember::Rect(0, 0, 640, 736))) return false;
            auto* front = ember::Widget::create();
            addChild(front);
            // Being a child is not enough: show() and close() fade the current entry of views, so
            // the widget has to be listed there as well.
            views.pushBack(front);
            return true;
        }
        ember::Widget* front() const { return views.front(); }
    };

    ViewLayer* layer = nullptr;
};

// The flag is already up when the layer has just been made, and one frame is enough to bring it
// down.
TEST_F(PlainLayerTest, TheOpeningRaisesTheTouchFlagUntilItsTimeHasPassed) {
    EXPECT_TRUE(GameManager::isTouch);
    EXPECT_EQ(layer->getPosition(), ember::Vec2::ZERO);
    EXPECT_EQ(layer->getContentSize().height, 736);
    frames(1);
    EXPECT_FALSE(GameManager::isTouch);
}

TEST_F(PlainLayerTest, ShowFadesTheCurrentViewIn) {
    // The opening has to pass first, so that the opacities below result from show() alone.
    frames(1);
    layer->show();
    EXPECT_EQ(layer->front()->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(layer->front()->getOpacity(), 255);
}

TEST_F(PlainLayerTest, CloseCallsBackWhenTheFadeHasEnded) {
    frames(1);
    int done = 0;
    layer->close([&done] { ++done; });
    // The counter drops at once, before the fade has run, so an entry waiting to settle is stopped
    // from the moment of closing. The callback comes a frame later, when both the view and the
    // layer have reached opacity 0.
    EXPECT_EQ(layer->getCounter(), -1000);
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(layer->front()->getOpacity(), 0);
    EXPECT_EQ(layer->getOpacity(), 0);
}

// --- the common pattern ----------------------------------------------------------------------

TEST_F(ObjectLayerTest, ACloseUpFromItsFileIsPushedDrawnAndFadedIn) {
    enterGame();
    // Counts the recorded calls whose method begins with hidePanelView: rfind with position 0 can
    // match at the start only, so whatever follows the prefix does not matter.
    const auto panelCalls = [] {
        int count = 0;
        for (const auto& call : StandInActivity::getInstance().getCalls())
            count += call.method.rfind("hidePanelView", 0) == 0;
        return count;
    };
    // Drops the calls recorded while the room was entered, so that the count starts from 0 for
    // this close-up.
    StandInActivity::getInstance().clearCalls();
    FixtureCloseUp* layer = openFromTop([] { return FixtureCloseUp::create(); });
    EXPECT_EQ(game->getObjectLayers().back(), layer);
    EXPECT_EQ(panelCalls(), 0);  // the native panel is chosen once the opening has passed
    ASSERT_EQ(layer->getViews().size(), 1u);
    EXPECT_EQ(layer->getViews().front()->getName(), "front");
    EXPECT_EQ(layer->getContentSize(), ember::Size(640, 736));
    EXPECT_EQ(layer->loads, 1);
    EXPECT_EQ(layer->getViews().front()->getOpacity(), 0);
    frames(kOpeningFrames);
    EXPECT_GT(panelCalls(), 0);
    EXPECT_EQ(layer->getViews().front()->getOpacity(), 255);
    EXPECT_FALSE(isBlocked());

    tapAt(kObj);
    EXPECT_EQ(layer->taps, 1);
    GameManager::isTouch = true;  // the close-up's own taps do not look at it
    tapAt(kObj);
    EXPECT_EQ(layer->taps, 2);
}

TEST_F(ObjectLayerTest, PartsAreFoundByNameNumberAndTagAndMissingOnesAreLogged) {
    enterGame();
    FixtureCloseUp* layer = openOn();
    const ObjectParts parts = layer->parts();
    struct Case {
        const char* what;
        ember::Node* found;
        const char* name;  // nullptr: nothing found
        const char* logged;
    };
    const LogLines logs;
    // Has to come after the log collector, because the lookup of number 3 fails here and its line
    // is one of the five counted at the end. The missing part keeps its place as a null entry, so
    // index 2 still stands for number 3.
    const std::vector<ember::Widget*> range = parts.numberedRange(1, 3);
    // The lookups run while this table is built, so their log lines are all there before the loop
    // starts. A number and a tag are different keys: the part with tag 11 is the one named "1".
    const Case cases[] = {
        {"by name", parts.named("obj"), "obj", nullptr},
        {"by number", parts.numbered(2), "2", nullptr},
        {"by tag", parts.tagged(11), "1", nullptr},
        {"typed", parts.named<ember::Button>("1"), "1", nullptr},
        {"range, first", range.at(0), "1", nullptr},
        {"range, missing last", range.at(2), nullptr, "FixtureCloseUp.csb: no \"3\" under \"front\""},
        {"missing name", parts.named("lid"), nullptr, "FixtureCloseUp.csb: no \"lid\" under \"front\""},
        {"missing tag", parts.tagged(99), nullptr, "FixtureCloseUp.csb: no part with tag 99 under \"front\""},
        {"other kind", parts.named<ember::Button>("obj"), nullptr, "\"obj\" is not of the kind"},
        {"no parent", ObjectParts("X.csb", nullptr).named("obj"), nullptr,
         "X.csb: no \"obj\" (its parent is missing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.name) {
            ASSERT_NE(c.found, nullptr);
            EXPECT_EQ(c.found->getName(), c.name);
        } else {
            EXPECT_EQ(c.found, nullptr);
        }
        if (c.logged) {
            EXPECT_TRUE(logs.contains(c.logged));
        }
    }
    // The five are the range's "3", "lid", tag 99, the part of another kind and the lookup without
    // a parent. A new case that finds nothing raises this number.
    EXPECT_EQ(logs.lines().size(), 5u);  // one line for each part not found
}

TEST_F(ObjectLayerTest, AFileWithoutFrontOrMissingGivesAnEmptyButSafeCloseUp) {
    enterGame();
    struct Case {
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {"NoFrontCloseUp.csb", "NoFrontCloseUp.csb: no \"front\" under the file's root"},
        {"Missing.csb", "Missing.csb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const LogLines logs;
        FixtureCloseUp* layer = openFromTop([&c] { return FixtureCloseUp::createFrom(c.file); });
        EXPECT_TRUE(logs.contains(c.logged));
        EXPECT_TRUE(layer->getViews().empty());
        // With no view there are no pictures to show, yet the call still blocks input for a while.
        // It must not fail here or leave the block behind.
        layer->runActions(0, true);
        layer->switchThePoint(ObjectLayer::Direction::RIGHT);
        EXPECT_TRUE(logs.contains("ObjectLayer: " + std::string(c.file) + " has no other view to turn to"));
        game->removeObjectLayer();
        // The block of a cut-in without pictures lasts 60 frames, so one more is enough to see it
        // gone. The stack is back to the room alone, which the next case needs to start from.
        frames(61);
        EXPECT_EQ(game->getObjectLayers().size(), 1u);
        EXPECT_FALSE(isBlocked());
    }
}

// --- turning ---------------------------------------------------------------------------------

TEST_F(ObjectLayerTest, TurnsGoRoundTheViewsAndASecondTapDuringTheMoveIsLost) {
    enterGame();
    ObjectLayer* room = game->getObjectLayers().front();
    ASSERT_EQ(room->getViews().size(), 4u);
    struct Case {
        ObjectLayer::Direction direction;
        int turns;
        int index;
    };
    // The index carries over from row to row, so the order counts: one right gives 1, three more
    // wrap from 3 to 0, and one left from 0 wraps to 3.
    const Case cases[] = {
        {ObjectLayer::Direction::RIGHT, 1, 1},
        {ObjectLayer::Direction::RIGHT, 3, 0},  // four rights in all: back at the front wall
        {ObjectLayer::Direction::LEFT, 1, 3},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.turns; ++i) {
            room->switchThePoint(c.direction);
            // Lets the move end before the next turn and before the visibility check, which
            // expects the current wall to be the sole visible one.
            frames(kTurnFrames);
        }
        EXPECT_EQ(room->getCurrentIndex(), c.index);
        for (size_t v = 0; v < 4; ++v)
            EXPECT_EQ(room->getViews().at(v)->isVisible(), static_cast<int>(v) == c.index) << v;
    }

    // A real tap is used from here on, because the block on input during a move shows only on the
    // touch path and not when switchThePoint is called directly. The index changes with the tap
    // itself, before the view has moved.
    tapAt(kRight);  // 3 -> 0
    EXPECT_EQ(room->getCurrentIndex(), 0);
    // Four of the twelve frames have gone, so the second tap falls within the move. Twelve more
    // then end the move, and the index still at 0 shows that the tap was dropped and not kept for
    // later.
    frames(4);
    tapAt(kRight);  // during the move: blocked
    frames(kTurnFrames);
    EXPECT_EQ(room->getCurrentIndex(), 0);
    EXPECT_EQ(room->getViews().front()->getPositionX(), 0);
    tapAt(kRight);
    EXPECT_EQ(room->getCurrentIndex(), 1);
}

// --- cut-ins ---------------------------------------------------------------------------------

TEST_F(ObjectLayerTest, CutInsFadeInTwoSecondsApartAndBlockInputToTheEnd) {
    struct Case {
        const char* what;
        bool withPictures;
        float delay;
        bool fadeOut;
        int freeFrame;                  // the first frame after which input is free again
        std::vector<int> fadeInFrames;  // the first frame each picture shows (opacity above 0)
        int fadeOutFrame;               // the first frame the pictures fade at the end; -1: never
    };
    // At 60 frames a second: 2 s = 120 frames; a fade-in starts with the frame after its delay.
    const Case cases[] = {
        {"none", false, 0, true, 60, {}, -1},
        {"none, delay 0.5", false, 0.5f, true, 120, {}, -1},
        {"three", true, 0, true, 420, {1, 121, 241}, 361},
        {"three that stay", true, 0, false, 420, {1, 121, 241}, -1},
    };
    enterGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectLayer* layer = nullptr;
        if (c.withPictures) {
            layer = openOn();
        } else {
            // The fixture's file holds pictures, so the cases without any need a picture close-up,
            // whose view has no action_ children.
            layer = openFromTop([] { return ObjectLayer::createDummyObjectLayer("daruma_ex.jpg"); });
            frames(kOpeningFrames);
        }
        ASSERT_FALSE(isBlocked());
        std::vector<ember::Node*> pictures;
        for (const char* name : {"action_1", "action_2", "action_3"}) {
            if (ember::Node* p = layer->getViews().front()->getChildByName(name)) pictures.push_back(p);
        }
        // With three pictures the fade-ins start 0, 120 and 240 frames from here and are first
        // seen a frame later, at 1, 121 and 241. The fade-out shows from 361, and input is free at
        // 420, a second after 360. Without pictures, a delay of 0.5 s moves the end of the block
        // from frame 60 to 120.
        layer->runActions(c.delay, c.fadeOut);
        for (size_t i = 0; i < pictures.size(); ++i) {
            EXPECT_TRUE(pictures[i]->isVisible());
            // Orders 100, 101 and 102 put each later picture above the one before it.
            EXPECT_EQ(pictures[i]->getLocalZOrder(), 100 + static_cast<int>(i));
        }

        // -1 stands for not seen yet. The checks in the loop write a value only while it is
        // negative, so the first frame is the one that stays.
        std::vector<int> shown(pictures.size(), -1);
        int freeFrame = -1;
        int fadeOutFrame = -1;
        // Must run past the largest frame in the table, 420, or a late event would be left at -1.
        for (int frame = 1; frame <= 430; ++frame) {
            frames(1);
            for (size_t i = 0; i < pictures.size(); ++i) {
                if (shown[i] < 0 && pictures[i]->getOpacity() > 0) shown[i] = frame;
            }
            if (freeFrame < 0 && !isBlocked()) freeFrame = frame;
            // The empty check has to stand before back() is called. The last picture is also below
            // 255 during its own fade-in, but the first one is then still at 255, so both being
            // below it marks the common fade-out.
            if (fadeOutFrame < 0 && !pictures.empty() && shown.back() > 0 &&
                pictures.back()->getOpacity() < 255 && pictures.front()->getOpacity() < 255)
                fadeOutFrame = frame;
        }
        EXPECT_EQ(freeFrame, c.freeFrame);
        EXPECT_EQ(shown, c.fadeInFrames);
        EXPECT_EQ(fadeOutFrame, c.fadeOutFrame);
        for (ember::Node* picture : pictures)
            EXPECT_EQ(picture->getOpacity(), c.fadeOut ? 0 : 255);
        if (c.withPictures) {
            const auto* front = layer->getViews().front();
            EXPECT_FALSE(front->getChildByName("action_")->isVisible());   // the stem is another part
            EXPECT_FALSE(front->getChildByName("action_5")->isVisible());  // after the gap
        }
        // Takes the layer off the stack so that the next case opens from the room again.
        game->removeObjectLayer();
        frames(2);
    }
}

// --- closing ---------------------------------------------------------------------------------

TEST_F(ObjectLayerTest, AClosingLockCannotAcceptItsEntryAgain) {
    enterGame();
    for (bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "open");
        FixtureCloseUp* lock = openOn();
        lock->enterRightEntry();
        // About a third of a second, short of the half second needed, so the entry is still
        // waiting when the lock is closed. The 40 frames after it would be ample for an open lock
        // to accept.
        frames(20);
        if (closing) lock->close([] {});  // the fade without the pop: the settle keeps running
        frames(40);
        EXPECT_EQ(lock->accepted, closing ? 0 : 1);
        game->removeObjectLayer();
        // Outlasts the 2 s block that the acceptance in the open case has started, so the next
        // case begins with free input.
        frames(130);
    }
}

TEST_F(ObjectLayerTest, ALockThatClosesItselfRedrawsTheLayerBeneathBeforeItsFadeEnds) {
    enterGame();
    FixtureCloseUp* opener = openOn();
    FixtureCloseUp* lock = openOn();
    ASSERT_EQ(game->getObjectLayers().size(), 3u);
    // Tells when the lock has been destroyed without keeping it alive. The raw pointer must not be
    // used after the frame in which the pop ends.
    const ember::WeakRef<FixtureCloseUp> closing(lock);
    lock->enterRightEntry();
    int settleFrames = 0;
    // The limit of 60 turns a lock that never accepts into a failed check instead of an endless
    // loop.
    while (lock->accepted == 0 && settleFrames < 60) {
        frames(1);
        ++settleFrames;
    }
    EXPECT_EQ(settleFrames, 30);  // the float sum of 30 frames is just above 0.5 s
    EXPECT_TRUE(isComplete(Condition::CLOCK_INPUT));
    EXPECT_EQ(timesPlayed("correct.mp3"), 1);
    EXPECT_TRUE(isBlocked());

    // Taken after the acceptance, so the one load added below is the redraw caused by the pop. It
    // comes while the lock is still on the stack, and so the layer beneath is already up to date
    // as the lock fades.
    const int loads = opener->loads;
    frames(59);
    EXPECT_EQ(opener->loads, loads);
    frames(1);  // 1 s after acceptance: the pop starts
    EXPECT_EQ(opener->loads, loads + 1);
    EXPECT_EQ(game->getObjectLayers().size(), 3u);  // its fade has not ended
    EXPECT_NE(closing.get(), nullptr);
    frames(1);
    EXPECT_EQ(game->getObjectLayers().size(), 2u);
    EXPECT_EQ(closing.get(), nullptr);
    // With the 61 frames before, this makes 119 since the acceptance. The next one completes the 2
    // s of the block.
    frames(58);
    EXPECT_TRUE(isBlocked());  // the separate blocker outlasts the close-up
    frames(1);
    EXPECT_FALSE(isBlocked());
}

// --- rewards ---------------------------------------------------------------------------------

TEST_F(ObjectLayerTest, AMarkerRevealPlaysOnceWhenItsUnlockIsFound) {
    enterGame();
    FixtureCloseUp* layer = openOn();
    // Longer than the 1 s delay of the reveal, so a reveal wrongly started by the opening would
    // have been counted by now.
    frames(90);
    EXPECT_EQ(layer->reveals, 0);
    EXPECT_FALSE(isComplete(Condition::DOOR));

    // Solved elsewhere; the close-up above closes and this one redraws.
    complete(Condition::DOOR_INPUT);
    layer->loadLayer();
    // The marker is saved when the reveal is started, not when its callback runs a second later,
    // so a redraw in between cannot start it twice.
    EXPECT_TRUE(isComplete(Condition::DOOR));  // at once
    EXPECT_EQ(timesPlayed("greate.mp3"), 1);
    EXPECT_TRUE(isBlocked());
    frames(29);
    EXPECT_TRUE(isBlocked());
    frames(1);  // 0.5 s
    EXPECT_FALSE(isBlocked());
    frames(29);
    EXPECT_EQ(layer->reveals, 0);
    frames(1);  // 1 s
    EXPECT_EQ(layer->reveals, 1);

    layer->loadLayer();  // the marker is complete now
    frames(90);
    EXPECT_EQ(layer->reveals, 1);
    EXPECT_EQ(timesPlayed("greate.mp3"), 1);
}

TEST_F(ObjectLayerTest, APickUpFillsTheBarUnlessItIsFull) {
    using Held = ItemManager::ItemType;
    struct Case {
        std::vector<Held> held;
        bool added;
    };
    const Case cases[] = {
        {{ItemManager::BATTERY_1, ItemManager::BATTERY_2, ItemManager::CASSETE_1, ItemManager::CASSETE_2,
          ItemManager::MISER},
         true},
        {{ItemManager::BATTERY_1, ItemManager::BATTERY_2, ItemManager::CASSETE_1, ItemManager::CASSETE_2,
          ItemManager::MISER, ItemManager::KOKESHI},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held.size());
        resetProgress();  // each game starts from the tables given here
        enterGame(c.held);
        // Makes sure the bar holds what the row says: with five items there is room for one more,
        // with six it is full.
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), static_cast<int>(c.held.size()));
        FixtureCloseUp* layer = openOn();
        EXPECT_TRUE(layer->item->isVisible());
        tapAt(kItem);
        EXPECT_TRUE(isBlocked());
        // On a full bar the tap brings up a FrameLayer on the game scene instead of giving the
        // item.
        EXPECT_EQ(childOf<FrameLayer>(game) != nullptr, !c.added);
        frames(11);
        EXPECT_GT(layer->item->getOpacity(), 0);
        EXPECT_FALSE(hasGot(ItemManager::KEY));
        frames(1);  // 0.2 s
        // When the item is refused, its widget is back at full opacity and can be touched again.
        EXPECT_EQ(layer->item->getOpacity(), c.added ? 0 : 255);
        EXPECT_EQ(layer->item->isTouchEnabled(), !c.added);
        EXPECT_EQ(hasGot(ItemManager::KEY), c.added);
        // Six in both cases: five and the key, or the six that were there already.
        EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 6);

        auto* again = FixtureCloseUp::create();  // a new visit shows what is left
        layer->addChild(again);
        EXPECT_EQ(again->item->isVisible(), !c.added);
    }
}

TEST_F(ObjectLayerTest, APickUpThatNeedsAnItemActsOnlyWhileItIsSelectedAndSkipsTheFullBar) {
    using Held = ItemManager::ItemType;
    struct Case {
        const char* what;
        std::vector<Held> held;
        bool select;
        bool added;
    };
    const std::vector<Held> six{ItemManager::BATTERY_1, ItemManager::BATTERY_2, ItemManager::CASSETE_1,
                                ItemManager::CASSETE_2, ItemManager::MISER,     ItemManager::KOKESHI};
    const Case cases[] = {
        {"nothing selected", {ItemManager::BATTERY_1}, false, false},
        {"the needed item selected", {ItemManager::BATTERY_1}, true, true},
        {"selected with a full bar", six, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgress();  // each game starts from the tables given here
        enterGame(c.held);
        FixtureCloseUp* layer = openOn();
        if (c.select) {
            // The first battery stands first in every row, so the first slot is the one that holds
            // it.
            ember::Node* slot = game->getItemListLayer()->getItemButtons().at(0);
            tapAt(slot->convertToWorldSpace(ember::Vec2(40, 40)));
            frames(1);
        }
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(),
                  c.select ? ItemManager::BATTERY_1 : ItemManager::NONE);
        EXPECT_TRUE(layer->needy->isVisible());
        tapAt(kNeedy);
        // Without the selection the tap has no effect at all, not even a short block.
        EXPECT_EQ(isBlocked(), c.added);
        EXPECT_EQ(childOf<FrameLayer>(game), nullptr);
        frames(12);  // 0.2 s
        // Also holds with six items held: this kind of pick-up neither needs a free slot nor shows
        // the FrameLayer.
        EXPECT_EQ(hasGot(ItemManager::HAMMER), c.added);
        EXPECT_EQ(layer->dones, c.added ? 1 : 0);
        EXPECT_FALSE(layer->gotAtDone);  // done runs before the item is added
        EXPECT_EQ(layer->needy->isTouchEnabled(), !c.added);
    }
}

TEST_F(ObjectLayerTest, TheEighthBonusFindLeadsToTheClearSceneOneSecondLater) {
    struct Case {
        int foundBefore;
        bool clears;
    };
    // The seven bonus finds other than the door, which is the one the fixture gives. A case takes
    // the first foundBefore of them, so the tap makes the seventh or the eighth.
    const ItemManager::ItemType others[] = {
        ItemManager::BONUS_BOX_VIEW,     ItemManager::BONUS_CAR,
        ItemManager::BONUS_CLOCK,        ItemManager::BONUS_MINI_FUSUMA_VIEW,
        ItemManager::BONUS_FIRE_HYDRANT, ItemManager::BONUS_KOKESHI_SHELF,
        ItemManager::BONUS_TREE_EX};
    for (const Case& c : {Case{6, false}, Case{7, true}}) {
        SCOPED_TRACE(c.foundBefore);
        const std::vector<ItemManager::ItemType> found(others, others + c.foundBefore);
        resetProgress();  // each game starts from the tables given here
        // The first clear has to be saved as well, since a bonus cat does not show before it.
        enterGame(found, {Condition::GAME_CLEAR});
        FixtureCloseUp* layer = openOn();
        ember::Audio::getInstance()->clearCalls();
        // Read before the tap as the level to compare with, once the music may have begun to fade.
        const float music = ember::Audio::getInstance()->getBackgroundMusicVolume();
        tapAt(kBonus);
        frames(11);
        EXPECT_EQ(BonusListLayer::getGingerCount(), c.foundBefore);
        frames(1);  // the 0.2 s fade has ended: the find counts
        EXPECT_EQ(BonusListLayer::getGingerCount(), c.foundBefore + 1);
        EXPECT_TRUE(hasGot(ItemManager::BONUS_DOOR));
        EXPECT_EQ(timesPlayed("itemGet.mp3"), 1);
        EXPECT_FALSE(layer->bonus->isTouchEnabled());
        // One frame short of a second after the find. The scene must still be the game here, and
        // it changes on the next frame if this was the eighth.
        frames(59);
        EXPECT_EQ(isBlocked(), c.clears);  // the eighth blocks input for 2 s
        EXPECT_EQ(ember::Audio::getInstance()->getBackgroundMusicVolume() < music,
                  c.clears);  // and fades the music
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
        frames(1);
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(),
                  c.clears ? SceneManager::CLEAR : SceneManager::GAME);
        // Lets the fade into the clear scene end before the next case enters a game.
        frames(kFadeFrames);
    }
}

// --- the bonus cats --------------------------------------------------------------------------

class BonusCatTest;

// A close-up a bonus cat hides in, and how far it is opened for the cat to show.
struct CatPlace {
    const char* name;
    ItemManager::ItemType cat;
    // A member pointer lets one test body run each place's own opening steps. The class is
    // declared ahead because its name is needed here before its definition.
    bool (BonusCatTest::*shows)();
};

// GoogleTest finds this through the argument's namespace and uses it to print the parameter.
// Without it the struct would be shown as raw bytes.
void PrintTo(const CatPlace& place, std::ostream* out) {
    *out << place.name;
}

class BonusCatTest : public GameSceneFixture, public ::testing::WithParamInterface<CatPlace> {
public:
    // Whether the cat shows once its close-up is opened on the room as far as the cat would show.
    bool inTheBoxView() { return part(openReady<BoxView>(), "bonus")->isVisible(); }
    bool inTheCar() { return part(openReady<Car>(), "bonus")->isVisible(); }
    bool onTheDollShelf() { return part(openReady<KokeshiShelf>(), "bonus")->isVisible(); }
    bool onTheTree() { return part(openReady<TreeEx>(), "bonus")->isVisible(); }
    // Both conditions are completed before the clock is opened, so that tapping the lid is the one
    // step left.
    bool underTheClocksLid() {
        complete(Type::CLOCK_INPUT);
        complete(Type::CLOCK);
        ember::Widget* cat = part(openReady<Clock>(), "bonus");
        EXPECT_FALSE(cat->isVisible()) << "the lid shut";
        tapAt(ember::Vec2(320, 220));  // the lid
        frames(7);                     // its 0.1 s block
        return cat->isVisible();
    }
    bool inTheDoorway() {
        complete(Type::DOOR_INPUT);
        complete(Type::DOOR);
        ember::Widget* cat = part(openReady<Door>(), "bonus");
        tapAt(ember::Vec2(320, 500));  // the door slides away
        frames(19);
        return cat->isVisible();
    }
    bool behindTheSmallPanels() {
        ember::Widget* cat = part(openReady<MiniFusumaView>(), "bonus");
        tapAt(ember::Vec2(533, 560));  // upper panel 4 opens onto place 3
        frames(13);
        return cat->isVisible();
    }
    // The result has to be kept between the two taps, because the second one shuts the door and
    // hides the cat again. No frames are stepped, so the change must come with the tap itself.
    bool inTheFireHydrant() {
        use(ItemManager::KEY);
        complete(Type::FIRE_HYDRANT);
        ember::Widget* cat = part(openReady<FireHydrant>(), "bonus");
        const ember::Vec2 door(240, 450);
        EXPECT_FALSE(cat->isVisible()) << "shut";
        tapAt(door);
        const bool shown = cat->isVisible();
        tapAt(door);
        EXPECT_FALSE(cat->isVisible()) << "shut again";
        return shown;
    }
};

// The progress is set before the close-up is opened, as its state is read from there. Each case
// closes its layer, so the next one starts from the room with fresh progress.
TEST_P(BonusCatTest, ShowsOnlyAfterTheFirstClearUntilFound) {
    struct Case {
        const char* what;
        bool cleared;
        bool found;
        bool shown;
    };
    const Case cases[] = {
        {"before the first clear", false, false, false},
        {"after it", true, false, true},
        {"found already", true, true, false},
    };
    const CatPlace& place = GetParam();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgress();
        if (c.cleared) complete(Type::GAME_CLEAR);
        if (c.found) obtain(place.cat);
        // Runs the place's own steps on this fixture. The steps are the same in all three cases,
        // so the saved progress alone decides whether the cat shows.
        EXPECT_EQ((this->*place.shows)(), c.shown);
        closeTop();
    }
}

// The last argument names each test after its place. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    EightPlaces, BonusCatTest,
    ::testing::Values(
        CatPlace{"BoxView", ItemManager::BONUS_BOX_VIEW, &BonusCatTest::inTheBoxView},
        CatPlace{"Car", ItemManager::BONUS_CAR, &BonusCatTest::inTheCar},
        CatPlace{"Clock", ItemManager::BONUS_CLOCK, &BonusCatTest::underTheClocksLid},
        CatPlace{"Door", ItemManager::BONUS_DOOR, &BonusCatTest::inTheDoorway},
        CatPlace{"MiniFusumaView", ItemManager::BONUS_MINI_FUSUMA_VIEW, &BonusCatTest::behindTheSmallPanels},
        CatPlace{"FireHydrant", ItemManager::BONUS_FIRE_HYDRANT, &BonusCatTest::inTheFireHydrant},
        CatPlace{"KokeshiShelf", ItemManager::BONUS_KOKESHI_SHELF, &BonusCatTest::onTheDollShelf},
        CatPlace{"TreeEx", ItemManager::BONUS_TREE_EX, &BonusCatTest::onTheTree}),
    [](const ::testing::TestParamInfo<CatPlace>& test) { return test.param.name; });

// --- the picture close-up ---------------------------------------------------------------------

TEST_F(ObjectLayerTest, APictureCloseUpShowsOneTouchablePicture) {
    enterGame();
    ObjectLayer* faded = openFromTop([] { return ObjectLayer::createDummyObjectLayer("daruma_ex.jpg"); });
    EXPECT_EQ(game->getObjectLayers().back(), faded);
    ASSERT_EQ(faded->getViews().size(), 1u);
    auto* picture = dynamic_cast<ember::ImageView*>(faded->getViews().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTextureFile(), "daruma_ex.jpg");
    EXPECT_TRUE(picture->isTouchEnabled());
    EXPECT_EQ(picture->getAnchorPoint(), ember::Vec2::ZERO);
    EXPECT_EQ(picture->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(picture->getOpacity(), 255);

    // This widget is never put on a scene. It serves merely to give the position from which the
    // picture grows.
    auto* from = ember::Widget::create();
    from->setPosition(ember::Vec2(100, 150));
    // Given a widget to start from, the picture zooms instead of just fading: it starts at that
    // place at a tenth of its size, and its anchor is the centre, not the corner used above.
    ObjectLayer* zoomed = ObjectLayer::createDummyObjectLayer("daruma_ex.jpg", from);
    faded->addChild(zoomed);
    ember::Widget* view = zoomed->getViews().front();
    EXPECT_EQ(view->getPosition(), ember::Vec2(100, 150));
    EXPECT_EQ(view->getScale(), 0.1f);
    EXPECT_EQ(view->getAnchorPoint(), ember::Vec2(0.5f, 0.5f));
    frames(11);
    EXPECT_LT(view->getScale(), 1.0f);
    frames(1);  // 0.2 s
    // The centre of the 640 by 736 area, reached on the twelfth frame together with full size and
    // opacity.
    EXPECT_EQ(view->getPosition(), ember::Vec2(320, 368));
    EXPECT_EQ(view->getScale(), 1.0f);
    EXPECT_EQ(view->getOpacity(), 255);
    EXPECT_FALSE(isBlocked());
}

}  // namespace

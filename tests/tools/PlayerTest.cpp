/*
 * Runs script lines against a launched game and checks both the reply and what the game did. A
 * line goes through CommandParser to the player, whose Reply carries a success flag, a message, a
 * longer detail text and JSON data. Time is counted in frames, 60 to a second, and the commands
 * themselves advance them, so the tests can name the exact frame of an event. The stage, the
 * managers and the activity are singletons, so a test that blocks input or stops the frame loop
 * has to undo it before its next step.
 */
#include "Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "App/ProcessState.h"
#include "App/StandInActivity.h"
#include "CommandParser.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Objects/ObjectLayer.h"
#include "PlayerFixture.h"
#include "Screens/GameScene.h"
#include "Screens/ItemListLayer.h"
#include "Screens/ItemViewLayer.h"
#include "TypeName.h"
#include "ember/Application.h"
#include "ember/Button.h"
#include "ember/CallFunc.h"
#include "ember/Create.h"
#include "ember/DelayTime.h"
#include "ember/Dispatcher.h"
#include "ember/FadeOut.h"
#include "ember/MoveTo.h"
#include "ember/Random.h"
#include "ember/RefPtr.h"
#include "ember/Scene.h"
#include "ember/Sequence.h"
#include "ember/Stage.h"
#include "ember/TextWidget.h"
#include "ember/Touch.h"
#include "ember/TouchListener.h"

namespace sumiro::test {
namespace {

ember::Stage* stage() {
    return ember::Stage::getInstance();
}

/// A close-up of our own, to stand on the game scene's layer stack.
class ProbeLayer : public ObjectLayer {};

/// A touchable button that writes down what reaches it, with the frame it came in.
struct Recorder {
    ember::Button* button = nullptr;
    std::vector<std::pair<ember::Widget::TouchEventType, std::uint64_t>> events;

    Recorder(ember::Node* parent, const std::string& name, ember::Vec2 at) {
        button = ember::Button::create();
        button->setName(name);
        button->setContentSize({100, 60});
        button->setPosition(at);
        button->setTouchEnabled(true);
        // The listener keeps a pointer to this recorder while the parent holds the button. A
        // recorder must therefore stay in place and outlive the last touch its button can get, or
        // have the button removed first.
        button->addTouchEventListener([this](ember::Ref*, ember::Widget::TouchEventType type) {
            events.emplace_back(type, stage()->getFrameCount());
        });
        parent->addChild(button);
    }
};

class PlayerTest : public PlayerFixture {
protected:
    Reply run(const std::string& line) {
        const CommandParser::Result parsed = parser.parse(line, 1);
        // A line that does not parse fails the test here and never reaches the player, so
        // expectFailure covers only refusals that come from running a command.
        if (parsed.kind != CommandParser::Result::Kind::Command) {
            ADD_FAILURE() << line << ": " << parsed.error;
            return Reply::failure(parsed.error);
        }
        return player->run(parsed.command);
    }
    void expectOk(const std::string& line) {
        const Reply reply = run(line);
        EXPECT_TRUE(reply.ok) << line << ": " << reply.message;
    }
    void expectFailure(const std::string& line, const std::string& reason) {
        const Reply reply = run(line);
        EXPECT_FALSE(reply.ok) << line;
        // The reason needs to be only a part of the message, so a test can leave out what varies.
        EXPECT_NE(reply.message.find(reason), std::string::npos) << line << ": " << reply.message;
    }
    /// Fades to the game scene and waits for the fade to end.
    GameScene* enterGame() {
        expectOk("goto game");
        expectOk("wait 2");
        // Null when the current scene is not the game scene, so callers that use the pointer
        // assert it first.
        return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
    }

    CommandParser parser{Player::commands()};
    const LogLines logs;  // the launch logs its search folders
};

TEST_F(PlayerTest, LookShowsTheTitlesVisibleNodes) {
    const Reply reply = run("look");
    ASSERT_TRUE(reply.ok) << reply.message;
    EXPECT_NE(reply.message.find("scene title (TitleScene)"), std::string::npos) << reply.message;
    EXPECT_NE(reply.detail.find("button \"new\" text \"新游戏\""), std::string::npos) << reply.detail;
    EXPECT_NE(reply.detail.find("\"load\""), std::string::npos);
    EXPECT_EQ(reply.detail.find("titleChange"), std::string::npos) << "a hidden node is listed";
    EXPECT_EQ(reply.data["scene"], "title");
    EXPECT_EQ(reply.data["tree"]["kind"], "scene");
}

TEST_F(PlayerTest, GotoUsesTheGamesOwnSceneChange) {
    expectOk("goto game");
    expectOk("expect scene game");
    // The scene counts as changed from the start of the fade, so expecting the scene does not
    // prove that the fade is over. The two seconds below run 120 frames, which is enough to end
    // it.
    EXPECT_TRUE(stage()->isTransitionRunning());
    EXPECT_NE(run("look").message.find("fading in"), std::string::npos);
    expectFailure("expect scene title", "expected scene title, the scene is game");
    expectOk("wait 2");
    EXPECT_FALSE(stage()->isTransitionRunning());
    expectOk("expect scene game");
}

TEST_F(PlayerTest, WaitRunsWholeFrames) {
    // Seconds are turned into whole frames at 60 a second: 0.2 gives 12. A wait of 0.001 is only
    // 0.06 of a frame and still runs one, while 0 runs none.
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"wait 1", 60}, {"wait 0.5", 30}, {"wait 0.2", 12}, {"wait 0.001", 1}, {"wait 0", 0},
    };
    for (const auto& [line, frames] : cases) {
        const std::uint64_t before = stage()->getFrameCount();
        const Reply reply = run(line);
        EXPECT_EQ(stage()->getFrameCount() - before, frames) << line;
        EXPECT_EQ(reply.data["frames"], frames) << line;
    }
}

TEST_F(PlayerTest, TapReachesTheFrontMostVisibleMatchThroughTheDispatcher) {
    ember::Scene* scene = stage()->getRunningScene();
    Recorder back(scene, "probe", {100, 100});
    // All three share a name, a place and a z-order, so the order of adding decides which is in
    // front. The hidden one comes last and would win if visibility were ignored.
    Recorder front(scene, "probe", {100, 100});
    Recorder hidden(scene, "probe", {100, 100});
    hidden.button->setVisible(false);

    const std::uint64_t frame = stage()->getFrameCount();
    expectOk("tap probe");
    using Type = ember::Widget::TouchEventType;
    // The touch begins before any frame runs and ends one frame later, so a tap moves the game on
    // by one frame.
    const decltype(front.events) began_then_ended = {{Type::BEGAN, frame}, {Type::ENDED, frame + 1}};
    EXPECT_EQ(front.events, began_then_ended);
    EXPECT_TRUE(back.events.empty());
    EXPECT_TRUE(hidden.events.empty());

    front.events.clear();
    expectOk("tap 100 100");
    EXPECT_EQ(front.events.size(), 2u);
    expectFailure("tap nowhere", "no node 'nowhere' on screen");
    // Both visible matches are switched off, which leaves no touchable node of that name on
    // screen.
    front.button->setTouchEnabled(false);
    back.button->setTouchEnabled(false);
    expectFailure("tap probe", "'probe' is not touchable");
}

TEST_F(PlayerTest, ANamedTouchFailsNamingWhatTakesItInstead) {
    ember::Scene* scene = stage()->getRunningScene();
    Recorder target(scene, "probe", {100, 100});
    target.button->setGlobalZOrder(20);  // above the title's own widgets
    {
        Recorder cover(scene, "cover", {100, 100});
        cover.button->setGlobalZOrder(30);
        // A named touch has an intended target, so a different receiver is a failure. The target
        // must not hear of it, which is checked after the block.
        for (const char* line : {"tap probe", "hold probe 0.1"}) {
            expectFailure(line, "'probe' is covered: button 'cover' takes the touch");
        }
        // A tap at a point has no intended target: it succeeds whatever takes it, and the reply
        // only names the receiver.
        const Reply raw = run("tap 100 100");
        EXPECT_TRUE(raw.ok);
        EXPECT_EQ(raw.message, "tapped (100, 100): button 'cover' takes the touch");
        EXPECT_EQ(raw.data["receiver"],
                  Json::parse(R"({"kind": "button", "name": "cover", "blocker": false})"));
        cover.button->removeFromParent();  // before its recorder goes
    }
    EXPECT_TRUE(target.events.empty()) << "the covered button heard of a touch";

    // Blocked input is reported as such and not by the name of a covering node. The matching end
    // call below is needed, or the later taps would be blocked as well.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    expectFailure("tap probe", "'probe' is covered: input is blocked");
    EXPECT_EQ(run("tap 100 100").data["receiver"]["blocker"], true);
    GameManager::getInstance()->endIgnoringInteractionEvents();

    // With the loop stopped the touch is dropped before it gets to any node, which has a message
    // of its own. The loop is started again because the last tap has to go through.
    stage()->stopAnimation();
    expectFailure("tap probe", "'probe' is not reached: the touch is dropped: the frame loop is stopped");
    stage()->startAnimation();
    EXPECT_TRUE(target.events.empty());

    // A node whose listener serves its parts takes the touch for them.
    auto* container = ember::Node::create();
    container->setGlobalZOrder(40);
    scene->addChild(container);
    // Moving the button to another parent needs a reference of our own: removeFromParent gives up
    // the old parent's, and without this one the button could be destroyed before addChild takes
    // it.
    target.button->retain();
    target.button->removeFromParent();
    container->addChild(target.button);
    target.button->release();
    auto* listener = ember::TouchListener::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing keeps it from what lies below. At z-order 40
    // the container comes before its button at 20.
    listener->onTouchBegan = [](ember::Touch*) { return true; };
    stage()->getDispatcher()->addListener(listener, container);
    const Reply reply = run("tap probe");
    // The receiver is an ancestor of the named button, so the tap counts as reaching it, unlike
    // the cover above, which was only a sibling.
    EXPECT_TRUE(reply.ok) << reply.message;
    EXPECT_EQ(reply.data["receiver"]["kind"], "node");
}

TEST_F(PlayerTest, TheTutorialTakesTheTouchesMeantForTheRoom) {
    enterGame();
    // The tutorial condition is left incomplete here on purpose, so its layer comes up and must be
    // on screen before the taps. Other tests complete the condition before entering the game to
    // keep it away.
    expectOk("waitfor touch visible");
    expectFailure("tap shelf", "'shelf' is covered: widget 'touch' (TutorialLayer) takes the touch");
    // The footer's commands go through the same check for a cover as a tap by name.
    expectFailure("right", "'right' is covered: widget 'touch' (TutorialLayer) takes the touch");
}

TEST_F(PlayerTest, TapLooksInTheTopLayerOfTheStackFirst) {
    GameScene* game = enterGame();
    ASSERT_NE(game, nullptr);
    auto* layer = ember::createWith<ProbeLayer>();
    game->addChild(layer);
    game->addObjectLayer(layer);
    Recorder inLayer(layer, "probe", {300, 300});
    // This one is added later and straight to the running scene, so a plain front-most search
    // would choose it. The two stand at different places, so neither covers the other and only the
    // search order decides.
    Recorder inFront(stage()->getRunningScene(), "probe", {500, 900});

    expectOk("tap probe");
    EXPECT_EQ(inLayer.events.size(), 2u);
    EXPECT_TRUE(inFront.events.empty());
    layer->setName("ProbeLayer");
    expectOk("tap ProbeLayer/probe");  // a path: a node named probe whose parent is named ProbeLayer
    // Two taps so far, each with a begin and an end.
    EXPECT_EQ(inLayer.events.size(), 4u);
    expectFailure("tap Other/probe", "no node 'Other/probe' on screen");

    expectOk("expect top ProbeLayer");
    expectFailure("expect top Room", "expected top Room, the top is ");
    // The list runs from the bottom of the stack to the top, so the layer added last is at its
    // back.
    EXPECT_EQ(run("state").data["layers"].back(), TypeName::of(*layer));
}

TEST_F(PlayerTest, FooterButtonsAreTheGameScenes) {
    expectFailure("back", "not in the game scene (the scene is title)");
    // Completed before the scene is entered, so that the tutorial does not take the touch meant
    // for the footer.
    ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType::TUTORIAL);
    GameScene* game = enterGame();
    ASSERT_NE(game, nullptr);
    ember::Node* button = game->findDescendantByName("back");
    ASSERT_NE(button, nullptr);
    button->setVisible(false);
    // A button that is there but hidden gets a message of its own, not the one for a name that is
    // not on screen.
    expectFailure("back", "'footer/back' is hidden");
    button->setVisible(true);
    const Reply reply = run("back");
    EXPECT_TRUE(reply.ok) << reply.message;
    EXPECT_NE(reply.message.find("tapped button 'back'"), std::string::npos) << reply.message;
}

TEST_F(PlayerTest, DragMovesEveryFrameAndHoldKeepsTheTouchDown) {
    std::vector<std::string> events;
    auto* catcher = ember::Node::create();
    catcher->setGlobalZOrder(10);  // above the title, below the blockers
    stage()->getRunningScene()->addChild(catcher);
    auto* listener = ember::TouchListener::create();
    const auto note = [&events](const char* phase, ember::Touch* touch) {
        events.push_back(std::string(phase) + " " + std::to_string(std::lround(touch->getLocation().x)) +
                         " " + std::to_string(stage()->getFrameCount()));
    };
    listener->onTouchBegan = [note](ember::Touch* t) {
        note("began", t);
        // Claiming the touch is what brings the later moves and the end to this listener.
        return true;
    };
    listener->onTouchMoved = [note](ember::Touch* t) { note("moved", t); };
    listener->onTouchEnded = [note](ember::Touch* t) { note("ended", t); };
    stage()->getDispatcher()->addListener(listener, catcher);

    const std::uint64_t f = stage()->getFrameCount();
    expectOk("drag 100 500 160 500 0.05");  // 3 frames
    const auto at = [f](const char* phase, int x, std::uint64_t frame) {
        return std::string(phase) + " " + std::to_string(x) + " " + std::to_string(f + frame);
    };
    // 0.05 seconds are 3 frames, so the 60 units are covered in steps of 20: 120, 140, 160. The
    // touch begins before the first frame, and the last move and the end share frame 3.
    const std::vector<std::string> dragged = {at("began", 100, 0), at("moved", 120, 1), at("moved", 140, 2),
                                              at("moved", 160, 3), at("ended", 160, 3)};
    EXPECT_EQ(events, dragged);

    events.clear();
    Recorder held(stage()->getRunningScene(), "held", {320, 200});
    // Above the catcher at 10, so the button takes the touch and not the catcher's listener.
    held.button->setGlobalZOrder(20);
    expectOk("hold held 0.5");
    using Type = ember::Widget::TouchEventType;
    // The count still starts from f, taken before the drag. The drag used 3 frames, so the hold
    // begins at f + 3 and ends 0.5 * 60 = 30 frames later, at f + 33.
    const decltype(held.events) pressed = {{Type::BEGAN, f + 3}, {Type::ENDED, f + 33}};
    EXPECT_EQ(held.events, pressed);
}

TEST_F(PlayerTest, WaitforRunsFramesUntilTrueOrTimesOut) {
    auto* fading = ember::Node::create();
    fading->setName("fading");
    stage()->getRunningScene()->addChild(fading);
    fading->runAction(ember::FadeOut::create(0.5f));

    Reply reply = run("waitfor fading opacity 0");
    EXPECT_TRUE(reply.ok) << reply.message;
    // A fade of half a second is done after 30 frames, and the wait stops on the first frame where
    // the opacity is 0.
    EXPECT_EQ(reply.data["frames"], 30);
    reply = run("waitfor fading visible");
    // A node with opacity 0 still counts as visible, so the condition holds at once and no frame
    // is run.
    EXPECT_EQ(reply.data["frames"], 0);

    const std::uint64_t before = stage()->getFrameCount();
    // The last number is the time limit: 0.1 seconds are 6 frames, and all of them are run before
    // the wait gives up.
    expectFailure("waitfor fading hidden 0.1",
                  "timed out after 6 frames waiting for 'fading' hidden (it is visible)");
    EXPECT_EQ(stage()->getFrameCount() - before, 6u);
    fading->runAction(ember::MoveTo::create(0.5f, {200, 0}));
    reply = run("waitfor fading x 100 200");
    // The node moves from x 0 to 200 in 30 frames, so after 15 it is at 100. The range includes
    // its ends, so the wait stops there.
    EXPECT_EQ(reply.data["frames"], 15) << reply.message;
    // The range is 5 to 10 and the limit 0, so the condition is checked without waiting. The move
    // leaves y at 0, which the message quotes.
    expectFailure("waitfor fading y 5 10 0", "(y 0)");

    fading->setVisible(false);
    expectOk("waitfor fading hidden");
    // A value the opacity can never have is refused as a mistake in the line, not waited for.
    expectFailure("waitfor fading opacity 300", "opacity N must be 0 to 255");
}

// A name in no node (misspelt, or a class's) would make a wait for hidden pass at once.
TEST_F(PlayerTest, WaitforNeedsANodeOfThatNameOrSaysThereWasNone) {
    const std::uint64_t before = stage()->getFrameCount();
    expectFailure("waitfor nosuchnode hidden", "no node 'nosuchnode'");
    // TitleScene is the scene's class and not the name of a node, and the lookup goes by node
    // names alone.
    expectFailure("waitfor TitleScene hidden", "no node 'TitleScene'");
    EXPECT_EQ(stage()->getFrameCount(), before) << "a refused wait ran frames";
    // Unlike a wait for hidden, a wait for visible accepts an unknown name, since the node may
    // still come. It runs its 3 frames and then says that the name was never seen, which helps to
    // find a misspelling.
    expectFailure(
        "waitfor ghost visible 0.05",
        "timed out after 3 frames waiting for 'ghost' visible (no node 'ghost' was ever in the tree)");
    expectFailure("waitfor ghost opacity 0 0.05", "(no node 'ghost' was ever in the tree)");

    // A node that comes later is waited for; a hidden one is in the tree.
    ember::Scene* scene = stage()->getRunningScene();
    auto* late = ember::Node::create();
    late->setName("late");
    // The action below captures only a raw pointer, and the node has no parent until that action
    // runs. This reference keeps it alive until then.
    const ember::RefPtr<ember::Node> held(late);
    scene->runAction(
        ember::Sequence::create({ember::DelayTime::create(0.05f),
                                 ember::CallFunc::create([scene, late] { scene->addChild(late); })}));
    const Reply reply = run("waitfor late visible");
    // The delay of 0.05 seconds passes in 3 frames, and the wait sees the node in the same frame
    // that adds it.
    EXPECT_EQ(reply.data["frames"], 3) << reply.message;
    late->setVisible(false);
    // The node is in the tree now, so the message differs from the one for a name that was never
    // there.
    expectFailure("waitfor late visible 0", "(it is not on screen)");
}

TEST_F(PlayerTest, ExpectBlockedAsksTheDispatcherWithoutReachingTheGame) {
    Recorder centre(stage()->getRunningScene(), "centre", {320, 568});
    // Both counts are compared at the end: whatever the question adds to the dispatcher or the
    // scene to get its answer has to be gone again.
    const std::size_t listeners = stage()->getDispatcher()->getListenerCount();
    const std::size_t children = stage()->getRunningScene()->getChildrenCount();

    expectOk("expect unblocked");
    expectFailure("expect blocked", "expected blocked, input is unblocked");
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    expectOk("expect blocked");
    EXPECT_EQ(run("state").data["blocked"], true);
    GameManager::getInstance()->endIgnoringInteractionEvents();
    expectOk("expect unblocked");
    // The second way to block input is a layer that goes away by itself after the given second, so
    // waiting 60 frames is enough and no end call is needed.
    GameManager::getInstance()->createTouchBlockLayer(1.0f);
    expectOk("expect blocked");
    expectOk("wait 1");
    expectOk("expect unblocked");

    EXPECT_TRUE(centre.events.empty()) << "the probe reached a widget below the blockers";
    EXPECT_EQ(stage()->getDispatcher()->getListenerCount(), listeners);
    EXPECT_EQ(stage()->getRunningScene()->getChildrenCount(), children);
}

TEST_F(PlayerTest, ExpectTextSearchesVisibleTextsAndTitles) {
    expectOk("expect text 新游戏");
    // A part of the text is enough for a match; this is the end of the title button's text.
    expectOk("expect text 游戏");
    auto* text = ember::TextWidget::create("the hint is 42", "", 20);
    stage()->getRunningScene()->addChild(text);
    expectOk("expect text hint is 4");
    text->setVisible(false);
    // The same words are found while the text is visible, so only its visibility makes the
    // difference.
    expectFailure("expect text hint is 4", "no visible text contains 'hint is 4'");
}

TEST_F(PlayerTest, DrivesTheEnginesRandomSourceAndLanguage) {
    expectOk("random 5 7");
    // The numbers given to the command come out of the engine's generator unchanged and in order.
    EXPECT_EQ(ember::Random::getInstance()->next(), 5);
    EXPECT_EQ(ember::Random::getInstance()->next(), 7);
    expectFailure("random 1 -2", "draws must be 0 to 2147483647, got -2");
    // One bad number refuses the whole line: the valid 1 before it is not queued either. The 5 and
    // 7 from above have been drawn already, so the count is 0.
    EXPECT_EQ(ember::Random::getInstance()->getQueuedCount(), 0u);

    expectOk("seed 3");
    const int first = ember::Random::getInstance()->next();
    // Seeding directly with the same number must repeat the draw, which shows that the command
    // seeded this very generator.
    ember::Random::getInstance()->seed(3);
    EXPECT_EQ(ember::Random::getInstance()->next(), first);

    expectOk("language ja");
    EXPECT_EQ(ember::Application::getInstance()->getCurrentLanguage(), ember::LanguageType::JAPANESE);
    expectOk("language en");
    EXPECT_EQ(ember::Application::getInstance()->getCurrentLanguage(), ember::LanguageType::ENGLISH);
}

TEST_F(PlayerTest, TypeWritesTheMemoPadsNoteAndPressesReturn) {
    // Typing needs an edit box that has been opened by a tap; without one the text is refused and
    // goes nowhere.
    expectFailure("type hello", "no edit box is being edited");
    ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType::TUTORIAL);
    enterGame();
    expectOk("drag 620 500 500 500 0.1");  // the swipe that opens the memo pad
    expectOk("wait 0.5");
    expectOk("tap label");  // the pad's note button
    const Reply reply = run("type hello memo");
    ASSERT_TRUE(reply.ok) << reply.message;
    EXPECT_NE(reply.message.find("the box holds 'hello memo'"), std::string::npos) << reply.message;
    EXPECT_EQ(reply.data["text"], "hello memo");
    expectOk("wait 0.2");
    expectOk("expect text hello memo");
    // The first line also pressed return, which ended the editing, so more text needs another tap
    // on the note.
    expectFailure("type more", "no edit box is being edited");
}

TEST_F(PlayerTest, ExpectConditionAndHintReadTheTables) {
    ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType::TUTORIAL);
    struct Check {
        const char* line;
        bool ok;
        const char* said;
    };
    // Completing the tutorial is what makes 2001 complete, while 2002 stays open. An id that is
    // not in the table fails with a message of its own and is not taken for incomplete or closed.
    const Check checks[] = {
        {"expect condition 2001 complete", true, "condition 2001 is complete"},
        {"expect condition 2002 complete", false, "expected condition 2002 complete, it is incomplete"},
        {"expect condition 2002 incomplete", true, "is incomplete"},
        {"expect condition 1999 complete", false, "no condition '1999' in Condition.csv"},
        {"expect hint 3001 closed", true, "hint 3001 is closed"},
        {"expect hint 3001 open", false, "expected hint 3001 open, it is closed"},
        {"expect hint 9 open", false, "no hint '9' in Hint.csv"},
    };
    for (const Check& check : checks) {
        const Reply reply = run(check.line);
        EXPECT_EQ(reply.ok, check.ok) << check.line << ": " << reply.message;
        EXPECT_NE(reply.message.find(check.said), std::string::npos) << check.line << ": " << reply.message;
    }
    const Reply state = run("state");
    // Condition and hint ids are strings in the data, whereas item ids are numbers, so a
    // comparison has to use the right type.
    EXPECT_EQ(state.data["conditions"], Json::array({"2001"}));
    // The hint reported here is the current one, and it is still closed: being current does not
    // mean being open.
    EXPECT_EQ(state.data["hint"], "3001");
    EXPECT_NE(state.detail.find("hints open: none\n"), std::string::npos) << state.detail;
}

TEST_F(PlayerTest, VideoAndJniReachTheStandInActivityAndTheExports) {
    StandInActivity& activity = StandInActivity::getInstance();
    // Reset before and after, because the activity is shared and its recorded calls and video
    // state would otherwise carry over into other tests.
    activity.reset();
    expectOk("video ready");
    EXPECT_TRUE(activity.isVideoLoaded());
    // A loaded video is not a playing one, so there is nothing to finish yet.
    expectFailure("video finish", "no rewarded video is playing");
    expectOk("video none");
    EXPECT_FALSE(activity.isVideoLoaded());

    expectOk("language ja");
    EXPECT_EQ(run("jni isJapan").message, "isJapan: true");
    expectOk("language zh");
    // The export answers from the language that is set at the time of the call.
    EXPECT_EQ(run("jni isJapan").message, "isJapan: false");

    const LogLines executeLog;
    // The argument holds what printf would read as conversions. It must come out in the log
    // unchanged, so it may not be used as a format string on the way.
    expectOk("jni executeCpp 100%s done%n");
    EXPECT_TRUE(executeLog.contains("100%s done%n"));

    expectOk("jni provideIncentive");
    // The incentive opens hint 3001, which a newly launched game reports as closed.
    EXPECT_EQ(run("expect hint 3001 open").ok, true);
    expectOk("jni showFrameLayer");
    EXPECT_NE(run("expect text 暂无广告").ok, false);
    activity.reset();
}

TEST_F(PlayerTest, CallsListEachCallOnceOldestFirst) {
    StandInActivity& activity = StandInActivity::getInstance();
    // Takes the launch's calls out of the record, so that the next listing holds just the two made
    // here.
    expectOk("calls");  // what the launch asked
    activity.call("jumpUrl", "(Ljava/lang/String;)V", std::string("a\\b"));
    activity.call("push", "(Ljava/lang/String;II)V", std::string("two\nlines"), 8, 1);

    const Reply listed = run("calls");
    EXPECT_EQ(listed.message, "2 calls");
    // Backslashes and line breaks inside an argument are escaped, so each call stays on one line
    // of the detail. The literal here is escaped once more by C++.
    EXPECT_EQ(listed.detail,
              "jumpUrl(Ljava/lang/String;)V \"a\\\\b\"\n"
              "push(Ljava/lang/String;II)V \"two\\nlines\", 8, 1\n");
    // The JSON keeps the real line break and the numbers as numbers; only the text form is
    // escaped.
    EXPECT_EQ(listed.data["calls"][1],
              Json::parse(R"({"method": "push", "signature": "(Ljava/lang/String;II)V",
                                                       "arguments": ["two\nlines", 8, 1]})"));
    EXPECT_EQ(run("calls").message, "no calls");
}

TEST_F(PlayerTest, ExpectCallFindsTheFirstMatchAndPassesTheCallsBeforeIt) {
    StandInActivity& activity = StandInActivity::getInstance();
    // Starts with an empty list, so that the search below meets only the four calls made here.
    expectOk("calls");
    activity.call("deletePush", "(I)V", 1);
    activity.call("push", "(Ljava/lang/String;II)V", std::string("two\nlines"), 8, 1);
    activity.call("deletePush", "(I)V", 1);
    activity.call("jumpUrl", "(Ljava/lang/String;)V", std::string("a\\b"));

    // The last word is 9 where the call has 8, so nothing matches. A failed search takes nothing,
    // so all four calls are still there for the lines below.
    expectFailure("expect call push two\\nlines 9",
                  "no call 'push two\\nlines 9' among the calls not reported yet (deletePush(I)V 1; push");
    expectFailure("expect call showMovie", "no call 'showMovie'");
    const Reply found = run("expect call push two\\nlines 8");  // the first arguments are enough
    ASSERT_TRUE(found.ok) << found.message;
    // The match also passes the deletePush before it; the next search begins at the second
    // deletePush.
    EXPECT_EQ(found.data["call"]["arguments"], Json::array({"two\nlines", 8, 1}));
    expectFailure("expect call push", "no call 'push'");  // passed already
    expectOk("expect call jumpUrl a\\\\b");
    expectFailure("expect call deletePush 1", "(there are none)");  // passed on the way to jumpUrl
}

TEST_F(PlayerTest, StateReportsSceneStackAndBlocking) {
    const Reply reply = run("state");
    ASSERT_TRUE(reply.ok);
    EXPECT_EQ(reply.data["scene"], "title");
    EXPECT_EQ(reply.data["class"], "TitleScene");
    // The title scene has no object layers, and the list is then empty, not left out.
    EXPECT_TRUE(reply.data["layers"].empty());
    EXPECT_NE(reply.detail.find("scene: title\n"), std::string::npos) << reply.detail;
    EXPECT_NE(reply.detail.find("blocked: no\n"), std::string::npos) << reply.detail;
}

// Saved tables that end with a line break have one more row, with an empty id: no reader takes it
// for an id.
TEST_F(PlayerTest, StateAndExpectSkipTheEmptyRowOfAFinalLineBreak) {
    for (const char* name : {"Item.csv", "Condition.csv", "Hint.csv"}) {
        std::ifstream pack(std::string(SUMIRO_RES_DIR) + "/CsvData/" + name, std::ios::binary);
        // Copies each packed table to the writable folder with one more line break, which adds the
        // row with the empty id.
        std::ofstream(writable() / name, std::ios::binary) << pack.rdbuf() << "\n";
    }
    // Drops the tables that are already loaded, so that the copies just written are read.
    ProcessState::forgetTables();
    const Reply state = run("state");
    ASSERT_TRUE(state.ok) << state.message;
    // An empty id that was taken for a real one would show up in one of these three lists.
    EXPECT_EQ(state.data["conditions"], Json::array());
    EXPECT_EQ(state.data["got"], Json::array());
    EXPECT_EQ(state.data["hints open"], Json::array());
    EXPECT_EQ(state.data["hint"], "3001");
    EXPECT_FALSE(run("expect item 1108 got").ok);
    expectOk("expect condition 2037 incomplete");
}

TEST_F(PlayerTest, SelectTapsTheItemsSlotAndExpectItemReadsTheBarAndTheTable) {
    ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType::TUTORIAL);
    expectFailure("select 1011", "no item bar (the scene is title)");
    GameScene* game = enterGame();
    ASSERT_NE(game, nullptr);
    ItemListLayer* bar = game->getItemListLayer();
    bar->addItem(ItemManager::KEY, false);
    bar->addItem(ItemManager::NET, false);
    // The key is taken away after the net was added. The net stays in the second slot, which is
    // why selecting it taps item2, and the key then counts as used.
    bar->removeItem(ItemManager::KEY, true);

    struct Check {
        const char* line;
        bool ok;
        const char* said;
    };
    // The order matters: the last line selects the net, and the checks after the loop rely on it.
    // An id that is not in the table fails even where a known item would be absent, and select
    // takes ids, not names such as net.
    const Check checks[] = {
        {"expect item 1011 held", true, "item 1011 is got, held"},
        {"expect item 1011 got", true, "is got"},
        {"expect item 1013 used", true, "item 1013 is got, used"},
        {"expect item 1013 held", false, "expected item 1013 held, it is got, used"},
        {"expect item 1001 absent", true, "never picked up"},
        {"expect item 1001 got", false, "it is never picked up"},
        {"expect item 1050 absent", true, "never picked up"},
        {"expect item 1234 got", false, "no item '1234' in Item.csv"},
        {"select 1001", false, "no slot holds item 1001"},
        {"select net", false, "no item 'net' in Item.csv"},
        {"select 1011", true, "tapped button 'item2'"},
    };
    for (const Check& check : checks) {
        const Reply reply = run(check.line);
        EXPECT_EQ(reply.ok, check.ok) << check.line << ": " << reply.message;
        EXPECT_NE(reply.message.find(check.said), std::string::npos) << check.line << ": " << reply.message;
    }
    EXPECT_EQ(bar->getCurrentItemType(), ItemManager::NET);
    const Reply state = run("state");
    // A used item leaves the bar and is listed under used, so only the net is left here.
    EXPECT_EQ(state.data["items"], Json::array({1011}));
    EXPECT_EQ(state.data["selected"], 1011);
    EXPECT_EQ(state.data["used"], Json::array({1013})) << "item ids of one type everywhere";
    EXPECT_NE(state.detail.find("selected: 1011\n"), std::string::npos) << state.detail;

    // The net is selected already, so this tap opens its close-up as a child of the game scene.
    expectOk("select 1011");
    bool opened = false;
    for (ember::Node* child : game->getChildren()) {
        if (auto* view = dynamic_cast<ItemViewLayer*>(child))
            opened = view->getItemType() == ItemManager::NET;
    }
    EXPECT_TRUE(opened) << "a second select opens the close-up";
}

}  // namespace
}  // namespace sumiro::test

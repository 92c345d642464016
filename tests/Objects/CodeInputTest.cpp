/*
 * Plays the puzzle close-ups through taps and counted frames, and checks when a right entry is
 * accepted, how long back stays locked and what a tap changes. A table gives for each close-up a
 * factory, its preparation and the taps that spell its answer; the parameterized tests run on all
 * its rows, the others pick rows by name or bring tables of their own. The usual order is to
 * prepare, open, tap and then count frames, because acceptance is timed from the last tap. Angles,
 * pieces, icons and dials live in static lists of the input classes and outlast a close-up, while
 * the press histories end with it.
 */
#include "Objects/CodeInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "App/BaseLayer.h"
#include "Data/Condition.h"
#include "Data/Item.h"
#include "GameSceneFixture.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Objects/AltarInput.h"
#include "Objects/ClockInput.h"
#include "Objects/ConcentInput.h"
#include "Objects/DarumaInput.h"
#include "Objects/DoorInput.h"
#include "Objects/FurinInput.h"
#include "Objects/FusumaUchiwaInput.h"
#include "Objects/HyottokoInput.h"
#include "Screens/GameScene.h"
#include "ember/Audio.h"
#include "ember/Button.h"
#include "ember/ImageView.h"

namespace {

using sumiro::test::GameSceneFixture;
using Type = ProgressManager::ConditionType;
using Taps = std::vector<ember::Vec2>;

// 30 frames of 1/60 s are the first to sum past half a second (as floats, 0.50000018).
constexpr int kSettleFrames = 30;
// One second after acceptance the pop starts; its fade takes one more frame.
constexpr int kCloseFrames = 61;
// Three seconds, six times the settle, so an entry that is still not accepted by then was not
// merely slow.
constexpr int kLongWait = 180;

// Where the parts of the stand-in pack lie; the close-ups stand at the world origin.
ember::Vec2 clockButton(int k) {
    // Counts from 1, unlike the daruma and door helpers: button 1 lies at x 160 and turns
    // currentAngles[0].
    return {160.0f * static_cast<float>(k), 120};
}
ember::Vec2 darumaColumn(int i) {
    // Counts from 0, though the views name the columns from "1": column 0 is the child "1".
    return {125 + 130.0f * static_cast<float>(i), 368};
}
ember::Vec2 doorSlot(int i) {
    // Counts from 0 like the list of file names, so slot 3, at x 545, is the child "4".
    return {95 + 150.0f * static_cast<float>(i), 368};
}
const ember::Vec2 kUchiwaHandle(320, 368);
ember::Vec2 furinValue(int v) {
    return {110 + 140.0f * static_cast<float>(v), 368};
}
ember::Vec2 altarDial(int k) {
    // Counts from 1 like the children's names: dial 3, at x 460, shows currentPasswords[2].
    return {40 + 140.0f * static_cast<float>(k), 368};
}
// The two buttons "0" and "1" of the mask and the socket.
ember::Vec2 binary(int v) {
    return {200 + 240.0f * static_cast<float>(v), 368};
}

Taps repeat(ember::Vec2 point, int times) {
    return Taps(static_cast<size_t>(times), point);
}
// Keeps the order of the parts, so the answer ends with the last tap of the last part, which is
// the one the one-tap-short test drops.
Taps join(std::initializer_list<Taps> parts) {
    Taps all;
    for (const Taps& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
// Turns pressed values into points in the same order, which matters for the press histories: {1,
// 0} with furinValue becomes (250, 368), then (110, 368).
Taps values(std::function<ember::Vec2(int)> point, std::initializer_list<int> pressed) {
    Taps taps;
    for (int value : pressed)
        taps.push_back(point(value));
    return taps;
}

// Meets an input's requirement directly through the manager, without playing the scene up to that
// point.
void useItem(ItemManager::ItemType item) {
    ItemManager::getInstance()->getItem(item)->use();
}
void complete(Type condition) {
    ProgressManager::getInstance()->complateCondition(condition);
}

// One input with the answer entered from the start lists, and what acceptance gives.
struct Input {
    std::string name;
    // A factory and not a finished layer, because the rows are built before a test has its game
    // scene.
    std::function<CodeInput*()> create;
    // Its completion is what the tests read as acceptance.
    Type condition;
    std::function<void()> prepare;  // what it needs besides its entry
    // Counted from the start lists, so these taps spell the answer only while the entry has not
    // been moved before.
    Taps answer;
    // How long the blocker stands, counted from acceptance and not from the closing of the
    // close-up.
    float blockSeconds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Input;
// without it a failing test would print the row as raw bytes.
void PrintTo(const Input& input, std::ostream* out) {
    *out << input.name;
}

std::vector<Input> inputs() {
    // Tap counts follow from start value and step. The first clock needle starts at 270 and turns
    // 30 a tap, so eight taps lead over 300, 330 and 0 to 150; the third goes from 0 to 90 in
    // three. The door answer leaves slot 3 alone, as its start value is already right.
    return {
        {"Clock", [] { return ClockInput::create(); }, Type::CLOCK_INPUT, [] {},
         join({repeat(clockButton(1), 8), repeat(clockButton(2), 8), repeat(clockButton(3), 3)}), 2.0f},
        {"Daruma", [] { return DarumaInput::create(); }, Type::DARUMA_INPUT,
         [] { useItem(ItemManager::PAPER); },
         join({repeat(darumaColumn(0), 2), repeat(darumaColumn(1), 7), repeat(darumaColumn(2), 1),
               repeat(darumaColumn(3), 3)}),
         2.0f},
        {"Door", [] { return DoorInput::create(); }, Type::DOOR_INPUT, [] {},
         join({repeat(doorSlot(0), 2), repeat(doorSlot(1), 3), repeat(doorSlot(2), 3)}), 2.0f},
        // The other three panels' handles were set right in their own close-ups.
        {"FusumaUchiwa", [] { return FusumaUchiwaInput::createWithIndex(3); }, Type::FUSUMA_UCHIWA_INPUT,
         [] {
             // Panel 0 turns by -90 a tap, so -270 is three taps on, while panel 1 needs one tap
             // for its 90. The last angle stays at 0 for the three taps of the answer.
             FusumaUchiwaInput::currentAngles = {-270, 90, -270, 0};
         },
         repeat(kUchiwaHandle, 3), 1.2f},
        {"Furin", [] { return FurinInput::create(); }, Type::FURIN_INPUT, [] {},
         values(furinValue, {1, 0, 2, 2, 0}), 2.0f},
        {"Hyottoko", [] { return HyottokoInput::create(); }, Type::HYOTTOKO_INPUT,
         [] { complete(Type::FUSUMA_KOKESHI_OPEN); }, repeat(binary(1), 6), 2.0f},
        {"Altar", [] { return AltarInput::create(); }, Type::ALTAR_INPUT, [] { useItem(ItemManager::KNIFE); },
         join({repeat(altarDial(1), 2), repeat(altarDial(2), 9), repeat(altarDial(3), 3)}), 3.0f},
        {"AltarAfterTheMatch", [] { return AltarInput::create(); }, Type::ALTAR_INPUT,
         [] {
             useItem(ItemManager::KNIFE);
             // The used match changes nothing about the answer but makes the block last 9.5
             // seconds instead of 3.
             useItem(ItemManager::MATCH);
         },
         join({repeat(altarDial(1), 2), repeat(altarDial(2), 9), repeat(altarDial(3), 3)}), 9.5f},
        {"Concent", [] { return ConcentInput::create(); }, Type::CONCENT_INPUT, [] {},
         values(binary, {0, 1, 0, 0, 0, 1}), 2.0f},
    };
}

// The name has to be one from the table, since the found row is dereferenced directly. The static
// list keeps the returned reference valid for the whole run.
const Input& inputNamed(const std::string& name) {
    static const std::vector<Input> all = inputs();
    return *std::find_if(all.begin(), all.end(), [&name](const Input& input) { return input.name == name; });
}

// The game scene of a later game (tutorial seen), with every entry at its start list.
class CodeInputTest : public GameSceneFixture {
protected:
    void tapAll(const Taps& taps) {
        for (ember::Vec2 point : taps)
            tapAt(point);
    }
    // The back button, as the player uses it.
    void back() {
        // The two frames let the close-up leave the stack, so callers can check stackSize() right
        // afterwards. While back is locked the press closes nothing.
        pressBack();
        frames(2);
    }
    // The effects played since the test began, by file.
    static std::vector<std::string> effects() {
        // Built anew from the recorded audio calls, so after clearCalls() it holds just the
        // effects played since then.
        std::vector<std::string> played;
        for (const auto& call : ember::Audio::getInstance()->getCalls()) {
            if (call.command == "playEffect") played.push_back(call.file);
        }
        return played;
    }
    static int count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }
    // Frames until no blocker stands any more (at most the limit).
    int framesUntilUnblocked(int limit) {
        // Gives 0 if nothing blocks, and the limit if the blocker never goes, so a stuck blocker
        // fails the caller's comparison instead of looping forever.
        int run = 0;
        while (blockersOn(game) > 0 && run < limit) {
            frames(1);
            ++run;
        }
        return run;
    }
};

// Adds the table row on top of the shared fixture, which stays free of parameters for the plain
// TEST_F tests.
class CodeInputAnswerTest : public CodeInputTest, public ::testing::WithParamInterface<Input> {};

TEST_P(CodeInputAnswerTest, IsAcceptedOnlyPastHalfASecondWithBackLockedMeanwhile) {
    const Input& input = GetParam();
    // Has to come before the opening, since the fusuma row writes the entry that the close-up
    // starts from.
    input.prepare();
    CodeInput* layer = openReady(input.create());
    tapAll(input.answer);
    // After 29 frames the sum is still short of half a second: the right entry already locks back
    // but does not count yet.
    frames(kSettleFrames - 1);
    EXPECT_TRUE(backLocked());
    EXPECT_FALSE(isComplete(input.condition));

    // The 30th frame accepts: in this one frame the condition completes, back is freed and the
    // sound plays, while the close-up stays on top.
    frames(1);
    EXPECT_TRUE(isComplete(input.condition));
    EXPECT_FALSE(backLocked());
    EXPECT_EQ(effects().back(), "correct.mp3");
    EXPECT_EQ(game->getObjectLayers().back(), layer);

    // 59 frames after acceptance the close-up still stands, and two more make the 61 by which it
    // is gone. A stack of 2 is the scene's base layer with the close-up on it, 1 the base alone.
    frames(kCloseFrames - 2);
    EXPECT_EQ(stackSize(), 2u);
    frames(2);
    EXPECT_EQ(stackSize(), 1u);
    // The separate blocker outlasts the close-up; counted from the frame of acceptance.
    const int blockedFor = kCloseFrames + framesUntilUnblocked(1000);
    // Two frames of tolerance absorb the rounding of summed frame times. For a block of 2 seconds
    // this expects about 120 frames, some 59 of them after the close-up has gone.
    EXPECT_NEAR(blockedFor, input.blockSeconds * 60, 2);
    // Counted at the very end, so a second acceptance during the pop or the block would show up
    // here.
    EXPECT_EQ(count(effects(), "correct.mp3"), 1);
}

TEST_P(CodeInputAnswerTest, OneTapShortIsNeverAcceptedAndBackStaysFree) {
    const Input& input = GetParam();
    input.prepare();
    openReady(input.create());
    // For the socket this leaves the presses 0, 1, 0, 0, 0; with the zero from the start the last
    // six are 0, 0, 1, 0, 0, 0 and not the 0, 1, 0, 0, 0, 1 that is asked for.
    tapAll(Taps(input.answer.begin(), input.answer.end() - 1));
    frames(kLongWait);
    EXPECT_FALSE(isComplete(input.condition));
    EXPECT_FALSE(backLocked());
    EXPECT_EQ(count(effects(), "correct.mp3"), 0);
    // Really leaves by back, so the freed flag is proven by its effect too.
    back();
    EXPECT_EQ(stackSize(), 1u);
}

TEST_P(CodeInputAnswerTest, OnceSolvedTheAnswerIsNeverAcceptedAgain) {
    const Input& input = GetParam();
    input.prepare();
    // Completed directly, so the close-up opens as solved while the entry still stands at its
    // start; the taps below would otherwise spell the answer.
    complete(input.condition);
    openReady(input.create());
    tapAll(input.answer);
    frames(kLongWait);
    EXPECT_FALSE(backLocked());
    // The close-up has not popped by itself either, as it would after an acceptance.
    EXPECT_EQ(stackSize(), 2u);
    EXPECT_EQ(count(effects(), "correct.mp3"), 0);
}

// The row's name becomes the end of the test's name, so the names in the table must be unique and
// made of letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Inputs, CodeInputAnswerTest, ::testing::ValuesIn(inputs()),
                         [](const ::testing::TestParamInfo<Input>& test) { return test.param.name; });

TEST_F(CodeInputTest, BackIsLockedEveryFrameOfTheSettleAndATapOnItDoesNothing) {
    // Writing the right angles into the static list makes the entry right from the opening on, so
    // the settle starts without a tap.
    ClockInput::currentAngles = ClockInput::CORRECT_ANGLES;
    ClockInput* clock = openReady(ClockInput::create());
    frames(10);
    EXPECT_TRUE(backLocked());
    // One frame later back is locked again, which shows that the settle renews the lock as it runs
    // and does not set it just once at its start.
    GameManager::getInstance()->setGameSceneTouchEnabled(true);  // someone frees it
    frames(1);
    EXPECT_TRUE(backLocked());
    // Pressed about a dozen frames into the settle, before acceptance could free back, so it is
    // the lock that swallows the press.
    pressBack();
    frames(1);
    EXPECT_EQ(game->getObjectLayers().back(), clock);
}

TEST_F(CodeInputTest, ATapThatSpoilsTheEntryEndsTheSettleAndFreesBack) {
    openReady(ClockInput::create());
    tapAll(inputNamed("Clock").answer);
    // 20 of the 30 frames: the settle is running but has not ended.
    frames(20);
    EXPECT_TRUE(backLocked());
    tapAt(clockButton(3));  // 90 -> 120
    frames(1);
    EXPECT_FALSE(backLocked());
    // Long enough to show that the settle was dropped and not just paused with its 20 frames kept.
    frames(kLongWait);
    EXPECT_FALSE(isComplete(Type::CLOCK_INPUT));
}

TEST_F(CodeInputTest, ATapThatKeepsTheEntryRightRestartsTheHalfSecond) {
    complete(Type::FUSUMA_KOKESHI_OPEN);
    openReady(HyottokoInput::create());
    tapAll(repeat(binary(1), 6));
    frames(20);
    tapAt(binary(1));  // the last six are still all "1"
    // Now 49 frames have passed since the answer was first complete. Without a restart it would
    // have been accepted at the 30th, so the extra tap must have set the time back to zero.
    frames(kSettleFrames - 1);
    EXPECT_FALSE(isComplete(Type::HYOTTOKO_INPUT));
    EXPECT_TRUE(backLocked());
    frames(1);
    EXPECT_TRUE(isComplete(Type::HYOTTOKO_INPUT));
}

TEST_F(CodeInputTest, ARightEntryWithoutItsRequirementWaitsWithBackFree) {
    for (const char* name : {"Daruma", "Hyottoko", "Altar"}) {
        SCOPED_TRACE(name);
        const Input& input = inputNamed(name);
        // The row's prepare() is left out on purpose: the entry is right, but without its
        // requirement it must neither start the settle nor lock back.
        openReady(input.create());
        tapAll(input.answer);
        frames(kLongWait);
        EXPECT_FALSE(isComplete(input.condition));
        EXPECT_FALSE(backLocked());
        back();
        // Stops the loop if a close-up is left over, since it would take the taps meant for the
        // next one.
        ASSERT_EQ(stackSize(), 1u);
    }
}

TEST_F(CodeInputTest, AnEntryLeftRightIsAcceptedHalfASecondAfterReopeningOnceItsRequirementHolds) {
    openReady(DarumaInput::create());
    tapAll(inputNamed("Daruma").answer);
    // Back works although the entry is right, because the paper has not been used and no settle
    // runs. The entry stays behind in the static list.
    back();
    useItem(ItemManager::PAPER);
    // Added by hand, so that the test itself counts the frames from the opening on. No tap
    // follows: the kept entry alone has to start the settle.
    game->getObjectLayers().at(0)->addChild(DarumaInput::create());
    frames(kSettleFrames - 1);  // the settle counts from the opening
    EXPECT_FALSE(isComplete(Type::DARUMA_INPUT));
    frames(1);
    EXPECT_TRUE(isComplete(Type::DARUMA_INPUT));
}

TEST_F(CodeInputTest, TheDarumaColumnsStopTakingTapsOnAcceptance) {
    useItem(ItemManager::PAPER);
    DarumaInput* daruma = openReady(DarumaInput::create());
    tapAll(inputNamed("Daruma").answer);
    // Exactly up to acceptance; the close-up needs 61 more frames to go, so the daruma pointer is
    // still valid below.
    frames(kSettleFrames);
    ASSERT_TRUE(isComplete(Type::DARUMA_INPUT));
    for (int i = 1; i <= 4; ++i) {
        auto* column = daruma->getViews().front()->getChildByName<ember::Widget>(std::to_string(i));
        EXPECT_FALSE(column->isTouchEnabled());
    }
}

// One element tapped again and again: the entry and what the element shows after each tap, and
// both again after the close-up was closed and opened anew.
TEST_F(CodeInputTest, EachTapStepsOneElementAndTheEntrySurvivesAReopen) {
    // entry reads the static list and shown reads the view. Both are compared with the same
    // expected value, so a view that drifts from its entry is caught.
    struct Case {
        const char* name;
        std::function<CodeInput*()> create;
        ember::Vec2 point;
        std::function<float()> entry;
        std::function<float(ember::Node* front)> shown;
        // The value after each tap in turn; the last one must also be shown after the reopening.
        std::vector<float> expected;
    };
    const auto needle1 = [](ember::Node* front) { return front->getChildByTag(1)->getRotation(); };
    const auto pieces1 = [](ember::Node* front) {
        // The column shows its value by the number of visible pieces, so they are counted; float
        // just suits the shared signature.
        float shown = 0;
        for (ember::Node* piece : front->getChildByName("1")->getChildren())
            shown += piece->isVisible() ? 1.0f : 0.0f;
        return shown;
    };
    const auto icon4 = [](ember::Node* front) {
        // The icon's tag holds the index of its file. The texture is checked against that index
        // too, as a right tag could still sit on a wrong picture.
        const std::string& file = front->getChildByName<ember::ImageView>("4")->getTextureFile();
        EXPECT_EQ(file, DoorInput::getFileName(front->getChildByName("4")->getTag()));
        return static_cast<float>(front->getChildByName("4")->getTag());
    };
    const auto dial3 = [](ember::Node* front) {
        return std::stof(front->getChildByName<ember::Button>("3")->getTitleText());
    };
    const auto bar = [](ember::Node* front) {
        return front->getChildByName("obj")->getChildByName("bar")->getRotation();
    };
    // Most lists run past the wrap: 330 goes to 0, 8 pieces to none, 9 to 0. The handles of panels
    // 0 and 1 turn in opposite directions and both return to 0 after three quarters of a turn.
    const Case cases[] = {
        {"Clock",
         [] { return ClockInput::create(); },
         clockButton(1),
         [] { return ClockInput::currentAngles[0]; },
         needle1,
         {300, 330, 0, 30}},
        {"Daruma",
         [] { return DarumaInput::create(); },
         darumaColumn(0),
         [] { return static_cast<float>(DarumaInput::currentMacaroons[0]); },
         pieces1,
         {1, 2, 3, 4, 5, 6, 7, 8, 0, 1}},
        {"Door",
         [] { return DoorInput::create(); },
         doorSlot(3),
         [] { return static_cast<float>(DoorInput::currentFileNames[3]); },
         icon4,
         {0, 1}},
        {"Altar",
         [] { return AltarInput::create(); },
         altarDial(3),
         [] { return static_cast<float>(AltarInput::currentPasswords[2]); },
         dial3,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
        {"FusumaUchiwa0",
         [] { return FusumaUchiwaInput::createWithIndex(0); },
         kUchiwaHandle,
         [] { return FusumaUchiwaInput::currentAngles[0]; },
         bar,
         {-90, -180, -270, 0, -90}},
        {"FusumaUchiwa1",
         [] { return FusumaUchiwaInput::createWithIndex(1); },
         kUchiwaHandle,
         [] { return FusumaUchiwaInput::currentAngles[1]; },
         bar,
         {90, 180, 270, 0, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CodeInput* input = openReady(c.create());
        for (float expected : c.expected) {
            tapAt(c.point);
            EXPECT_EQ(c.entry(), expected);
            EXPECT_EQ(c.shown(input->getViews().front()), expected);
        }
        back();
        // A new view, which can know the value only from the static entry that outlived the old
        // one.
        input = openReady(c.create());
        EXPECT_EQ(c.shown(input->getViews().front()), c.expected.back());
        back();
        ASSERT_EQ(stackSize(), 1u);
    }
}

TEST_F(CodeInputTest, TheClockClicksLikeAClockAndTheOthersLikeAButton) {
    // The setting is a percentage and the engine's volume a fraction: at 100 the clock is expected
    // at 0.5 and the others at 1.
    const float se = static_cast<float>(DataManager::getInstance()->getSeVolume()) / 100;
    const struct {
        std::function<CodeInput*()> create;
        ember::Vec2 point;
        const char* sound;
        float volume;
    } cases[] = {
        {[] { return ClockInput::create(); }, clockButton(2), "clock.m4a", 0.5f * se},
        {[] { return FurinInput::create(); }, furinValue(0), "vanity_btn.mp3", se},
    };
    for (const auto& c : cases) {
        openReady(c.create());
        // Cleared after the opening, so that the last call checked below comes from the tap.
        ember::Audio::getInstance()->clearCalls();
        tapAt(c.point);
        const auto& calls = ember::Audio::getInstance()->getCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().file, c.sound);
        EXPECT_FLOAT_EQ(calls.back().state.effectsVolume, c.volume);
        back();
    }
}

TEST_F(CodeInputTest, OnceSolvedTheGuardedInputsIgnoreTapsAndTheOthersStillTurn) {
    const struct {
        const char* name;
        std::function<CodeInput*()> create;
        Type condition;
        ember::Vec2 point;
        // Whether a tap still turns the element although the condition is complete.
        bool takesTaps;
    } cases[] = {
        {"Clock", [] { return ClockInput::create(); }, Type::CLOCK_INPUT, clockButton(1), true},
        {"Daruma", [] { return DarumaInput::create(); }, Type::DARUMA_INPUT, darumaColumn(0), true},
        {"FusumaUchiwa", [] { return FusumaUchiwaInput::createWithIndex(0); }, Type::FUSUMA_UCHIWA_INPUT,
         kUchiwaHandle, true},
        {"Door", [] { return DoorInput::create(); }, Type::DOOR_INPUT, doorSlot(0), false},
        {"Altar", [] { return AltarInput::create(); }, Type::ALTAR_INPUT, altarDial(1), false},
        {"Furin", [] { return FurinInput::create(); }, Type::FURIN_INPUT, furinValue(0), false},
        {"Hyottoko", [] { return HyottokoInput::create(); }, Type::HYOTTOKO_INPUT, binary(1), false},
        {"Concent", [] { return ConcentInput::create(); }, Type::CONCENT_INPUT, binary(0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        complete(c.condition);
        openReady(c.create());
        ember::Audio::getInstance()->clearCalls();
        tapAt(c.point);
        // A tap that is taken plays one effect and an ignored one plays none, so the count tells
        // them apart, also for the press histories, whose values are not read here.
        EXPECT_EQ(effects().size(), c.takesTaps ? 1u : 0u);
        back();
    }
    // One step from the start for the three that still turn: 270 to 300, no piece to one, 0 to
    // -90. The guarded door and altar keep their start lists.
    EXPECT_EQ(ClockInput::currentAngles[0], 300);
    EXPECT_EQ(DarumaInput::currentMacaroons[0], 1);
    EXPECT_EQ(FusumaUchiwaInput::currentAngles[0], -90);
    EXPECT_EQ(DoorInput::currentFileNames, DoorInput::DEFAULT_FILENAMES);
    EXPECT_EQ(AltarInput::currentPasswords, AltarInput::DEFAULT_PASSWORDS);
}

// Whether the presses make a right entry: shown by the back button, locked from the next frame.
TEST_F(CodeInputTest, TheHistoriesCompareTheLastPressesFromTheirStartValues) {
    // The bells compare the last five presses: 3, 3, 0, 1, 0, 2, 2, 0 ends in 1, 0, 2, 2, 0 and is
    // right. The socket compares the last six and takes its answer in either direction, so 1, 0,
    // 0, 0, 1, 0 is right as well, while 0, 1, 0, 0, 1, 0 is neither.
    const struct {
        const char* name;
        std::function<CodeInput*()> create;
        Taps presses;
        bool right;
    } cases[] = {
        {"FurinFourOfFive", [] { return FurinInput::create(); }, values(furinValue, {0, 2, 2, 0}), false},
        {"FurinAfterWrongPresses", [] { return FurinInput::create(); },
         values(furinValue, {3, 3, 0, 1, 0, 2, 2, 0}), true},
        // The history starts as zeros, so five presses already make the six.
        {"ConcentFivePresses", [] { return ConcentInput::create(); }, values(binary, {1, 0, 0, 0, 1}), true},
        {"ConcentReversed", [] { return ConcentInput::create(); }, values(binary, {1, 0, 0, 0, 1, 0}), true},
        {"ConcentWrong", [] { return ConcentInput::create(); }, values(binary, {0, 1, 0, 0, 1, 0}), false},
        {"HyottokoFiveOfSix", [] { return HyottokoInput::create(); }, repeat(binary(1), 5), false},
    };
    // Meets the mask's requirement, so that its row is wrong because of the five presses alone.
    complete(Type::FUSUMA_KOKESHI_OPEN);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openReady(c.create());
        tapAll(c.presses);
        frames(1);
        EXPECT_EQ(backLocked(), c.right);
        // An acceptance here would complete the socket's condition, and its later rows would then
        // have their taps ignored.
        game->removeObjectLayer();  // past the lock, before the settle ends
        frames(2);
        ASSERT_EQ(stackSize(), 1u);
    }
}

TEST_F(CodeInputTest, AHistoryGoesWithItsCloseUp) {
    openReady(FurinInput::create());
    tapAll(values(furinValue, {1, 0, 2, 2}));
    back();
    openReady(FurinInput::create());
    // With the four presses from before, this 0 would complete 1, 0, 2, 2, 0; the new close-up
    // must not remember them.
    tapAt(furinValue(0));
    frames(kLongWait);
    EXPECT_FALSE(isComplete(Type::FURIN_INPUT));
}

TEST_F(CodeInputTest, TheDollPanelsShowTheirHandleMirroredForPanelsZeroAndTwo) {
    for (int index = 0; index < 4; ++index) {
        CodeInput* input = openReady(FusumaUchiwaInput::createWithIndex(index));
        EXPECT_EQ(input->getViews().front()->getScaleX(), index % 2 == 0 ? -1 : 1);
        back();
    }
}

TEST_F(CodeInputTest, APanelIndexOutsideTheFourOpensNothing) {
    sumiro::test::LogLines log;
    // Valid panels run from 0 to 3, so 4 and -1 are the nearest indexes outside on both sides.
    // Both give null and leave no half-made layer on the stack.
    EXPECT_EQ(FusumaUchiwaInput::createWithIndex(4), nullptr);
    EXPECT_EQ(FusumaUchiwaInput::createWithIndex(-1), nullptr);
    EXPECT_TRUE(log.contains("FusumaUchiwaInput: no panel 4"));
    EXPECT_EQ(stackSize(), 1u);
}

}  // namespace

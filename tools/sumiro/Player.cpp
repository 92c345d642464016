/*
 * Carries out commands on a running game: it launches the game, steps its frames, sends touches
 * and application events, and answers with a Reply. commands() ties each usage line to a handler,
 * and run() calls the one the Command's spec points to. Touch commands end in gesture(), which
 * sends the touch and steps the frames within it; those aimed at a node get there through press().
 * The expect handlers compare the game's state with their arguments and run no frames. calls() and
 * expectCall() share calls_, so a call reported by one is no longer pending for the other.
 */
#include "Player.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "App/ActivityEntry.h"
#include "App/GameApp.h"
#include "App/StandInActivity.h"
#include "BlockProbe.h"
#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Data/Condition.h"
#include "Data/CsvConstants.h"
#include "Data/Hint.h"
#include "Data/Item.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "NodeDescription.h"
#include "NodeSearch.h"
#include "Objects/ObjectLayer.h"
#include "Screen.h"
#include "Screens/GameScene.h"
#include "Screens/ItemListLayer.h"
#include "Screens/Scene.h"
#include "StateReport.h"
#include "TypeName.h"
#include "ember/Application.h"
#include "ember/Button.h"
#include "ember/EditBox.h"
#include "ember/FileUtils.h"
#include "ember/Node.h"
#include "ember/Random.h"
#include "ember/Scene.h"
#include "ember/Stage.h"

namespace sumiro {

namespace {

// Seconds of game time, not of the clock: framesFor() turns them into a number of frames.
constexpr double kDefaultTimeout = 30;

ember::Stage* stage() {
    return ember::Stage::getInstance();
}

std::string inQuotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string point(ember::Vec2 at) {
    return "(" + NodeDescription::number(at.x) + ", " + NodeDescription::number(at.y) + ")";
}

/// "no calls", "1 call", "3 calls".
std::string countOf(std::size_t count, const std::string& noun) {
    if (count == 0) return "no " + noun + "s";
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

Json pointJson(ember::Vec2 at) {
    return Json::array({at.x, at.y});
}

std::string nodeLabel(const ember::Node* node) {
    return NodeDescription::kindOf(node) + " " + inQuotes(node->getName());
}

/// Whether a waitfor's condition holds now, and what is seen instead.
struct Watch {
    bool holds = false;
    std::string now;
};

/// Checks `waitfor NAME visible|hidden|opacity N|x LO HI|y LO HI` once. Opacity and position
/// are read from the first visible match, else from the first match at all. seen becomes true
/// once a node of that name is found anywhere in the tree.
Watch watchFor(const Command& command, bool& seen) {
    const std::string& path = command.arg(0);
    const std::string& what = command.arg(1);
    const ember::Node* visible = NodeSearch::find(path, NodeSearch::Want::Visible);
    const bool showing = what == "visible" || what == "hidden";
    // Visibility needs the hidden match only until one has been seen.
    const ember::Node* node =
        visible || (showing && seen) ? visible : NodeSearch::find(path, NodeSearch::Want::Any);
    // Once set, seen stays set, so a node that was found and later removed from the tree still
    // counts as hidden.
    seen = seen || node;
    if (showing) {
        // Holds when both sides agree: a visible match with "visible" asked for, or no visible
        // match with "hidden" asked for.
        return {(visible != nullptr) == (what == "visible"),
                visible ? "it is visible" : "it is not on screen"};
    }
    if (!node) return {false, "no such node"};
    if (what == "opacity") {
        const int opacity = node->getDisplayedOpacity();
        return {opacity == command.integer(2), "opacity " + std::to_string(opacity)};
    }
    // Both ends of the range count. The full value is compared while the message shows two
    // decimals, so 10.004 fails a range of 0 to 10 and yet reads as "x 10".
    const float value = what == "x" ? node->getPositionX() : node->getPositionY();
    return {value >= command.number(2) && value <= command.number(3),
            what + " " + NodeDescription::number(value)};
}

/// The id an ITEM or ID argument names when it is a row of "Item.csv" (whose missing rows would
/// read as got and used).
std::optional<int> rowId(const char* fileName, const std::string& text) {
    // The texts are compared whole before any conversion, so "1x" is not taken for row 1, and
    // stoi() only sees an id that stands in the file.
    for (const std::string& id : CsvManager::getInstance()->getCsvData(fileName)->getIds()) {
        if (id == text) return Vantor::Common::stoi(id);
    }
    return std::nullopt;
}

std::optional<int> itemId(const std::string& text) {
    return rowId(CsvConstants::FileName::ITEM, text);
}

/// The game scene's item bar, or nullptr.
ItemListLayer* itemBar() {
    GameScene* game = Screen::gameScene();
    return game ? game->getItemListLayer() : nullptr;
}

/// The bar's slot holding the item, or nullptr.
const ember::Button* slotHolding(const ItemListLayer* bar, int id) {
    // Accepting null lets callers pass the result of itemBar() on without checking it.
    if (!bar) return nullptr;
    for (const ember::Button* slot : bar->getItemButtons()) {
        // A slot is recognised by its tag, which has to equal the item's id.
        if (slot->getTag() == id) return slot;
    }
    return nullptr;
}

}  // namespace

Player::Player(const Options& options) {
    auto* files = ember::FileUtils::getInstance();
    files->setResourceRoot(options.resourceRoot);
    files->resetSearchPaths();
    files->setWritablePath(options.writableFolder);
    // Every session draws the same numbers unless a script seeds or queues them.
    ember::Random::getInstance()->reset();
    StandInActivity::getInstance().reset();
    host_.launch<GameApp>();
}

Player::~Player() {
    // The shutdown comes first, so that nothing the game does while closing can set the scene
    // pointers again after they are cleared.
    host_.shutdown();
    forgetScenes();
}

void Player::forgetScenes() {
    // The managers outlive the session; their scene pointers died with the stage.
    SceneManager::getInstance()->currentScene = nullptr;
    SceneManager::getInstance()->physicsScene = nullptr;
    // This flag is static, so a later Player in the same process would otherwise start with the
    // value the last one left.
    GameManager::isTouch = false;
}

// The table is built on the first call and lives to the end of the program, so the span stays
// valid. A command with several forms has a row for each, and help prints the rows in this order.
// Rows may share a handler, which then tells them apart by the command's name or arguments.
std::span<const CommandSpec> Player::commands() {
    static const CommandSpec table[] = {
        {"look", "the running scene and its visible node tree ('*' marks touchable nodes)", &Player::look},
        {"tap X Y", "a touch at a design point: began, one frame, ended; says what took it",
         &Player::tapPoint},
        {"tap NAME",
         "a tap at the centre of the front-most visible, touchable node NAME (or a/b/c path); fails when "
         "something else takes the touch",
         &Player::tapNode},
        {"hold NAME SECONDS", "presses NAME, keeps it down for SECONDS, releases", &Player::hold},
        {"drag X1 Y1 X2 Y2 SECONDS", "began, a move every frame, ended", &Player::drag},
        {"wait SECONDS", "runs ceil(SECONDS / dt) whole frames", &Player::wait},
        {"waitfor NAME visible|hidden [TIMEOUT]",
         "runs frames until NAME is shown or gone (default 30 s); hidden needs a NAME in the tree",
         &Player::waitFor},
        {"waitfor NAME opacity N [TIMEOUT]", "runs frames until NAME's displayed opacity is N",
         &Player::waitFor},
        {"waitfor NAME x|y LO HI [TIMEOUT]", "runs frames until NAME's position is within [LO, HI]",
         &Player::waitFor},
        {"back", "taps the game scene's back button", &Player::footerButton},
        {"left", "taps the game scene's left button", &Player::footerButton},
        {"right", "taps the game scene's right button", &Player::footerButton},
        {"select ITEM",
         "taps the item-bar slot holding item ITEM (by id): selects it, or opens it when selected",
         &Player::select},
        {"background", "the application goes to the background", &Player::lifecycle},
        {"foreground", "the application comes back", &Player::lifecycle},
        {"type TEXT", "types TEXT into the edit box being edited (the memo pad's note) and presses return",
         &Player::type},
        {"video ready|none|finish",
         "the stand-in activity's rewarded video: one is loaded, none is, or the playing one ends",
         &Player::video},
        {"jni provideIncentive|showFrameLayer|isJapan", "calls what the Java activity calls through JNI",
         &Player::jni},
        {"jni executeCpp TEXT", "hands the text to the executeCpp export, which logs it", &Player::jni},
        {"calls",
         "the calls the game made to the stand-in Java activity, oldest first, that no calls or expect call "
         "reported yet",
         &Player::calls},
        {"language ja|zh|en", "sets the device language", &Player::language},
        {"seed N", "restarts the engine's random source with seed N", &Player::seed},
        {"random N [N...]", "queues exact draws of the engine's random source", &Player::random},
        {"goto title|game|clear|credit|splash", "the game's own scene change with its fade", &Player::goTo},
        {"state", "scene, layer stack, blocking, items, conditions, hints, panels and overlay flags",
         &Player::state},
        {"expect scene title|game|clear|credit|splash", "the scene manager's scene type",
         &Player::expectScene},
        {"expect top CLASS", "the class of the top of the game scene's layer stack", &Player::expectTop},
        {"expect text SUBSTRING", "some visible text or button title contains SUBSTRING",
         &Player::expectText},
        {"expect blocked|unblocked", "whether an input blocker swallows a touch at the screen centre",
         &Player::expectBlocked},
        {"expect condition ID complete|incomplete", "a progress condition of Condition.csv",
         &Player::expectCondition},
        {"expect item ID got|used|held|absent",
         "an item's state: picked up, used up, in the item bar, or never picked up", &Player::expectItem},
        {"expect hint ID open|closed", "whether a hint of Hint.csv is unlocked", &Player::expectHint},
        {"expect call NAME [ARG...]",
         "the first call not reported yet of the activity's NAME with these first arguments; "
         "it and the calls before it are reported",
         &Player::expectCall},
        {"help [COMMAND]", "lists the commands, or the forms of one", &Player::help},
        {"quit", "ends the session", &Player::quit},
    };
    return table;
}

Reply Player::run(const Command& command) {
    // The handler is a pointer to a member function and is called on this player; command.spec
    // must point to a table row.
    return (this->*command.spec->handler)(command);
}

// --- looking ------------------------------------------------------------------------------

Reply Player::look(const Command&) {
    ember::Scene* scene = Screen::runningScene();
    if (!scene) return Reply::failure("no scene is running");
    const Vantor::Scene* layer = Screen::sceneLayer();
    // A scene may be running without a layer of the game's own; the class is then given as "none".
    const std::string className = layer ? TypeName::of(*layer) : "none";
    const bool fading = stage()->isTransitionRunning();
    Reply reply = Reply::success("scene " + Screen::sceneTypeName() + " (" + className + ") at frame " +
                                 std::to_string(stage()->getFrameCount()) + (fading ? ", fading in" : ""));
    // Described once and used for both the text and the data, so the two show the same moment. A
    // hidden scene gives null here and an empty text.
    const Json tree = NodeDescription::describe(scene);
    reply.detail = NodeDescription::toText(tree);
    reply.data["scene"] = Screen::sceneTypeName();
    reply.data["class"] = className;
    reply.data["frame"] = stage()->getFrameCount();
    reply.data["transition"] = fading;
    reply.data["tree"] = tree;
    return reply;
}

Reply Player::state(const Command&) {
    Reply reply;
    reply.data = StateReport::build();
    // The text is made from the JSON just built, so both forms of the answer agree.
    reply.detail = StateReport::toText(reply.data);
    return reply;
}

// --- touches ------------------------------------------------------------------------------

TouchReceiver Player::gesture(ember::Vec2 from, ember::Vec2 to, int frames, bool moves,
                              const ember::Node* target) {
    // Worked out before the touch is sent: the touch itself may start a fade, and asking
    // afterwards would make a touch that was taken look like a dropped one.
    const char* dropped = stage()->isAnimationStopped()    ? "the frame loop is stopped"
                          : stage()->isTransitionRunning() ? "a scene fade is running"
                                                           : nullptr;
    stage()->touchBegan(from);
    // Read before the first frame: the receiver may be gone by the end of the touch.
    const TouchReceiver receiver = dropped ? TouchReceiver::dropped(dropped) : TouchReceiver::read(target);
    // Each move follows a frame, and the last one lands on the end point: a drag from x 0 to x 100
    // in 4 frames moves to 25, 50, 75 and 100. With 0 frames the touch begins and ends with no
    // frame in between.
    for (int frame = 1; frame <= frames; ++frame) {
        stage()->stepFrame();
        if (moves)
            stage()->touchMoved(from +
                                (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    stage()->touchEnded(to);
    return receiver;
}

Reply Player::press(const ember::Node* node, int frames) {
    const ember::Vec2 at = NodeSearch::worldCentre(node);
    const std::string name = node->getName();
    const std::string label = nodeLabel(node);  // the touch may destroy the node
    const TouchReceiver receiver = gesture(at, at, frames, false, node);
    // From here on node must not be used. The success message is only a fragment, "button 'back'
    // at (40, 30)", which tapAt() and hold() complete; a failure message is already whole.
    Reply reply = receiver.reachesTarget() ? Reply::success(label + " at " + point(at))
                                           : Reply::failure(receiver.missed(name));
    // Set on failure as well, so the answer shows where the touch went and what took it.
    reply.data["at"] = pointJson(at);
    reply.data["receiver"] = receiver.toJson();
    return reply;
}

Reply Player::tapAt(const ember::Node* node) {
    Reply reply = press(node, 1);
    // Only a success gets the verb in front; a failure already tells what became of the touch.
    if (reply.ok) reply.message = "tapped " + reply.message;
    return reply;
}

// Called after a search for a touchable node came up empty, and searches again with looser filters
// to tell why: a visible match is not touchable, any other match is hidden, and no match means no
// such node. root must be the one the failed search used; null stands for the whole screen.
Reply Player::notFound(std::string_view path, ember::Node* root) {
    const auto find = [path, root](NodeSearch::Want want) {
        return root ? NodeSearch::findUnder(root, path, want) : NodeSearch::find(path, want);
    };
    if (find(NodeSearch::Want::Visible)) {
        return Reply::failure(inQuotes(path) + " is not touchable (tap X Y touches a point)");
    }
    if (find(NodeSearch::Want::Any)) return Reply::failure(inQuotes(path) + " is hidden");
    return Reply::failure("no node " + inQuotes(path) + " on screen");
}

Reply Player::tapPoint(const Command& command) {
    const ember::Vec2 at(static_cast<float>(command.number(0)), static_cast<float>(command.number(1)));
    // No target is given, so there is nothing to miss: the command succeeds whatever takes the
    // touch, even when it was dropped, and the message tells which.
    const TouchReceiver receiver = gesture(at, at, 1, false);
    Reply reply = Reply::success("tapped " + point(at) + ": " + receiver.describe());
    reply.data["at"] = pointJson(at);
    reply.data["receiver"] = receiver.toJson();
    return reply;
}

Reply Player::tapNode(const Command& command) {
    const ember::Node* node = NodeSearch::find(command.arg(0), NodeSearch::Want::Touchable);
    return node ? tapAt(node) : notFound(command.arg(0));
}

Reply Player::hold(const Command& command) {
    const ember::Node* node = NodeSearch::find(command.arg(0), NodeSearch::Want::Touchable);
    if (!node) return notFound(command.arg(0));
    // Rounded up to whole frames; 0 seconds gives 0 frames, so the press and the release come with
    // no frame between them.
    const int frames = framesFor(command.number(1));
    Reply reply = press(node, frames);
    // A failed press keeps its own message and gets no "frames" entry.
    if (!reply.ok) return reply;
    reply.message = "held " + reply.message + " for " + std::to_string(frames) + " frames";
    reply.data["frames"] = frames;
    return reply;
}

Reply Player::drag(const Command& command) {
    // Reads two neighbouring arguments as a point: at(0) takes arguments 0 and 1, at(2) takes 2
    // and 3, and the seconds follow as argument 4.
    const auto at = [&command](std::size_t i) {
        return ember::Vec2(static_cast<float>(command.number(i)), static_cast<float>(command.number(i + 1)));
    };
    const ember::Vec2 from = at(0);
    const ember::Vec2 to = at(2);
    // At least one frame, because gesture() sends its moves inside the frame loop: a drag of 0
    // seconds still makes one move, straight to the end point.
    const int frames = std::max(1, framesFor(command.number(4)));
    const TouchReceiver receiver = gesture(from, to, frames, true);
    // A drag has no target and succeeds even when the touch was dropped, so the reason is added to
    // the message.
    const std::string dropped = receiver.isDropped() ? " (" + receiver.describe() + ")" : "";
    Reply reply = Reply::success("dragged " + point(from) + " to " + point(to) + " in " +
                                 std::to_string(frames) + " frames" + dropped);
    reply.data["from"] = pointJson(from);
    reply.data["to"] = pointJson(to);
    reply.data["frames"] = frames;
    return reply;
}

Reply Player::footerButton(const Command& command) {
    GameScene* game = Screen::gameScene();
    if (!game) return Reply::failure("not in the game scene (the scene is " + Screen::sceneTypeName() + ")");
    // The command's name doubles as the button's node name: "back" looks for "footer/back". The
    // search starts at the game scene, and so does the one in notFound().
    const std::string path = "footer/" + std::string(command.name());
    const ember::Node* button = NodeSearch::findUnder(game, path, NodeSearch::Want::Touchable);
    return button ? tapAt(button) : notFound(path, game);
}

Reply Player::select(const Command& command) {
    const ItemListLayer* bar = itemBar();
    if (!bar) return Reply::failure("no item bar (the scene is " + Screen::sceneTypeName() + ")");
    const std::optional<int> id = itemId(command.arg(0));
    // Checked apart from the slot, so that an id missing from the file and an item that is merely
    // not in the bar give different messages.
    if (!id) return Reply::failure("no item " + inQuotes(command.arg(0)) + " in Item.csv");
    const ember::Button* slot = slotHolding(bar, *id);
    if (!slot) return Reply::failure("no slot holds item " + command.arg(0));
    // The slot comes from the bar and not from a search for touchable nodes, so it has to be
    // tested here before the tap.
    if (!NodeSearch::isTouchable(slot))
        return Reply::failure(inQuotes(slot->getName()) + " is not touchable");
    Reply reply = tapAt(slot);
    reply.data["item"] = *id;
    return reply;
}

// --- time ---------------------------------------------------------------------------------

int Player::framesFor(double seconds) {
    // Rounds up, so a wait is not cut short by a part of a frame: with an interval of 0.25
    // seconds, 1.1 seconds is 4.4 intervals and becomes 5 frames.
    return static_cast<int>(std::ceil(seconds / static_cast<double>(stage()->getAnimationInterval())));
}

int Player::runFrames(int count) {
    // Measured with the stage's own counter instead of trusting count, because a stopped frame
    // loop runs fewer frames than were asked for; wait() compares the two to say so.
    const std::uint64_t before = stage()->getFrameCount();
    host_.stepFrames(count);
    return static_cast<int>(stage()->getFrameCount() - before);
}

Reply Player::wait(const Command& command) {
    const int wanted = framesFor(command.number(0));
    const int ran = runFrames(wanted);
    Reply reply = Reply::success("waited " + std::to_string(ran) + " frames" +
                                 (ran < wanted ? " (the frame loop is stopped)" : ""));
    reply.data["frames"] = ran;
    reply.data["frame"] = stage()->getFrameCount();
    return reply;
}

Reply Player::waitFor(const Command& command) {
    const std::string& what = command.arg(1);
    // The number of arguments before the optional timeout, and so the timeout's index: "waitfor
    // menu x 0 10 5" has five arguments, fixed is 4, and argument 4 is the timeout of 5 seconds.
    const std::size_t fixed = what == "opacity" ? 3 : what == "x" || what == "y" ? 4 : 2;
    // An opacity outside this range could not be reached and would only run into the timeout, so
    // it is refused before any frame runs.
    if (what == "opacity" && (command.integer(2) < 0 || command.integer(2) > 255)) {
        return Reply::failure("opacity N must be 0 to 255, got " + command.arg(2));
    }
    const std::string& name = command.arg(0);
    // A name that is in no node would pass at once: a misspelt check must not.
    bool seen = NodeSearch::find(name, NodeSearch::Want::Any) != nullptr;
    // The other conditions may wait for a node that has yet to appear; hidden needs one that is in
    // the tree at the start.
    if (what == "hidden" && !seen) return Reply::failure("no node " + inQuotes(name));
    const int limit = framesFor(command.args.size() > fixed ? command.number(fixed) : kDefaultTimeout);
    const std::string wanted = inQuotes(name) + " " + what;
    // The condition is checked before the first step, so one that already holds takes 0 frames.
    // With a limit of 60 it is checked up to 61 times around 60 steps.
    for (int frame = 0;; ++frame) {
        const Watch watch = watchFor(command, seen);
        if (watch.holds) {
            Reply reply = Reply::success(wanted + " after " + std::to_string(frame) + " frames");
            reply.data["frames"] = frame;
            return reply;
        }
        // Tested after the condition, so one that comes true on the very last frame still passes.
        // The message tells a node that was never found from one in the wrong state.
        if (frame >= limit) {
            return Reply::failure(
                "timed out after " + std::to_string(limit) + " frames waiting for " + wanted + " (" +
                (seen ? watch.now : "no node " + inQuotes(name) + " was ever in the tree") + ")");
        }
        // The loop counts its own steps, not the stage's frames, so it still reaches the timeout
        // when the frame loop is stopped.
        host_.stepFrames(1);
    }
}

// --- the application ----------------------------------------------------------------------

Reply Player::lifecycle(const Command& command) {
    if (command.name() == "background") {
        host_.enterBackground();
        return Reply::success("the application went to the background");
    }
    host_.enterForeground();
    return Reply::success("the application came back to the foreground");
}

Reply Player::type(const Command& command) {
    ember::EditBox* box = ember::EditBox::getEditing();
    if (!box) return Reply::failure("no edit box is being edited (tap the memo pad's note button first)");
    box->typeText(command.arg(0));
    // Read back from the box, so the answer gives what it holds and not merely what was typed.
    const std::string text = box->getText();  // finishing may release the box
    box->finishEditing();
    Reply reply = Reply::success("typed " + inQuotes(command.arg(0)) + " and pressed return; the box holds " +
                                 inQuotes(text));
    reply.data["text"] = text;
    return reply;
}

Reply Player::video(const Command& command) {
    StandInActivity& activity = StandInActivity::getInstance();
    const std::string& what = command.arg(0);
    if (what == "finish") {
        // The return value tells whether a video was playing; without one the command fails.
        if (!activity.finishVideo()) return Reply::failure("no rewarded video is playing");
        return Reply::success("the rewarded video finished");
    }
    // What remains is "ready" or "none", so one comparison sets the flag either way.
    activity.setVideoLoaded(what == "ready");
    return Reply::success(what == "ready" ? "a rewarded video is loaded" : "no rewarded video is loaded");
}

Reply Player::jni(const Command& command) {
    const std::string& what = command.arg(0);
    if (what == "provideIncentive") {
        ActivityEntry::provideIncentive();
        return Reply::success("provideIncentive called");
    }
    if (what == "showFrameLayer") {
        ActivityEntry::showFrameLayer();
        return Reply::success("showFrameLayer called");
    }
    if (what == "isJapan")
        return Reply::success(ActivityEntry::isJapan() ? "isJapan: true" : "isJapan: false");
    // The remaining form is executeCpp, the only one with a second argument.
    ActivityEntry::executeCpp(command.arg(1));
    return Reply::success("executeCpp called");
}

Reply Player::calls(const Command&) {
    // Takes the pending calls away, so asking again at once lists none of them, and a later expect
    // call cannot find them either.
    const std::vector<ActivityCalls::Call> made = calls_.takeAll();
    Reply reply = Reply::success(countOf(made.size(), "call"));
    Json listed = Json::array();
    for (const ActivityCalls::Call& call : made) {
        reply.detail += ActivityCalls::describe(call) + "\n";
        listed.push_back(ActivityCalls::toJson(call));
    }
    reply.data["calls"] = std::move(listed);
    return reply;
}

Reply Player::language(const Command& command) {
    const std::string& code = command.arg(0);
    // English is the fall-through case, so a further language needs a test of its own here as well
    // as a place in the usage line.
    const ember::LanguageType language = code == "ja"   ? ember::LanguageType::JAPANESE
                                         : code == "zh" ? ember::LanguageType::CHINESE
                                                        : ember::LanguageType::ENGLISH;
    ember::Application::setCurrentLanguage(language);
    return Reply::success("the device language is " + code);
}

Reply Player::seed(const Command& command) {
    // Held in a wider type so the range can be checked before narrowing: 4294967296 would
    // otherwise wrap round to seed 0.
    const long long value = command.integer(0);
    if (value < 0 || value > UINT32_MAX) {
        return Reply::failure("N must be 0 to 4294967295, got " + command.arg(0));
    }
    ember::Random::getInstance()->seed(static_cast<std::uint32_t>(value));
    return Reply::success("random source seeded with " + command.arg(0));
}

Reply Player::random(const Command& command) {
    std::vector<int> draws;
    for (std::size_t i = 0; i < command.args.size(); ++i) {
        const long long value = command.integer(i);
        // Each value is checked before any is queued, so one bad draw leaves the queue as it was.
        if (value < 0 || value > INT_MAX) {
            return Reply::failure("draws must be 0 to 2147483647, got " + command.arg(i));
        }
        draws.push_back(static_cast<int>(value));
    }
    ember::Random::getInstance()->queue(draws);
    // The second number also counts draws still waiting from earlier commands, so it can be larger
    // than the first.
    return Reply::success("queued " + std::to_string(draws.size()) + " draws (" +
                          std::to_string(ember::Random::getInstance()->getQueuedCount()) + " waiting)");
}

Reply Player::goTo(const Command& command) {
    const std::optional<SceneManager::SceneType> type = Screen::typeNamed(command.arg(0));
    if (!type) return Reply::failure("no scene " + inQuotes(command.arg(0)));
    // Only starts the change. No frame runs here, so the fade goes on in the frames that later
    // commands run, and gesture() reports touches sent during it as dropped.
    SceneManager::getInstance()->sceneWithFade(*type);
    return Reply::success("fading to the " + command.arg(0) + " scene");
}

// --- checks -------------------------------------------------------------------------------

Reply Player::expectScene(const Command& command) {
    // Argument 0 is the word "scene" itself, so the expected value is argument 1; the other checks
    // that begin with a keyword count the same way.
    const std::string actual = Screen::sceneTypeName();
    if (actual != command.arg(1)) {
        return Reply::failure("expected scene " + command.arg(1) + ", the scene is " + actual);
    }
    return Reply::success("the scene is " + actual);
}

Reply Player::expectTop(const Command& command) {
    const ObjectLayer* top = Screen::topLayer();
    if (!top) {
        // There is no top layer in two cases, told apart here: a game scene with an empty stack,
        // and a scene that has no stack.
        return Reply::failure(Screen::gameScene()
                                  ? "the layer stack is empty"
                                  : "no layer stack (the scene is " + Screen::sceneTypeName() + ")");
    }
    const std::string actual = TypeName::of(*top);
    if (!TypeName::matches(actual, command.arg(1))) {
        return Reply::failure("expected top " + command.arg(1) + ", the top is " + actual);
    }
    return Reply::success("the top is " + actual);
}

Reply Player::expectText(const Command& command) {
    // containsText() accepts a null root, so with no scene running the check fails just as it does
    // for a missing text.
    if (!NodeDescription::containsText(Screen::runningScene(), command.arg(1))) {
        return Reply::failure("no visible text contains " + inQuotes(command.arg(1)));
    }
    return Reply::success("found text " + inQuotes(command.arg(1)));
}

Reply Player::expectBlocked(const Command& command) {
    const bool blocked = BlockProbe::isBlocked();
    const std::string actual = blocked ? "blocked" : "unblocked";
    // "blocked" or "unblocked" is the first word of this form, so it is argument 0 and not 1.
    if (actual != command.arg(0)) {
        return Reply::failure("expected " + command.arg(0) + ", input is " + actual);
    }
    return Reply::success("input is " + actual);
}

Reply Player::expectItem(const Command& command) {
    // Without this check a misspelt id would pass "expect item ID got", since a missing row reads
    // as picked up.
    if (!itemId(command.arg(1)))
        return Reply::failure("no item " + inQuotes(command.arg(1)) + " in Item.csv");
    const Item* item = Item::createWithId(command.arg(1));
    // Read from the slots on screen, so outside the game scene, where there is no bar, no item
    // counts as held.
    const bool held = slotHolding(itemBar(), item->getItemId()) != nullptr;
    const std::string& wanted = command.arg(2);
    // The states are not exclusive: an item can be got and held at once. Only the one asked for is
    // tested, with "absent" as the opposite of "got", and the message lists all that apply.
    const bool holds = wanted == "got"    ? item->isGet()
                       : wanted == "used" ? item->isUse()
                       : wanted == "held" ? held
                                          : !item->isGet();
    const std::string now = std::string(item->isGet() ? "got" : "never picked up") +
                            (item->isUse() ? ", used" : "") + (held ? ", held" : "");
    if (!holds) return Reply::failure("expected item " + command.arg(1) + " " + wanted + ", it is " + now);
    return Reply::success("item " + command.arg(1) + " is " + now);
}

Reply Player::expectCondition(const Command& command) {
    const std::optional<int> id = rowId(CsvConstants::FileName::CONDITION, command.arg(1));
    if (!id) return Reply::failure("no condition " + inQuotes(command.arg(1)) + " in Condition.csv");
    // The row's id is used directly as the enum's value, so the two numberings must match. The id
    // comes from rowId(), which has found it in the file.
    const auto type = static_cast<ProgressManager::ConditionType>(*id);
    const bool complete = ProgressManager::getInstance()->getCondition(type)->isComplate();
    const std::string now = complete ? "complete" : "incomplete";
    if (now != command.arg(2))
        return Reply::failure("expected condition " + command.arg(1) + " " + command.arg(2) + ", it is " +
                              now);
    return Reply::success("condition " + command.arg(1) + " is " + now);
}

Reply Player::expectHint(const Command& command) {
    // Only the presence of the row matters here; the hint itself is made from the text.
    if (!rowId(CsvConstants::FileName::HINT, command.arg(1)))
        return Reply::failure("no hint " + inQuotes(command.arg(1)) + " in Hint.csv");
    const std::string now = Hint::createWithId(command.arg(1))->isOpen() ? "open" : "closed";
    if (now != command.arg(2))
        return Reply::failure("expected hint " + command.arg(1) + " " + command.arg(2) + ", it is " + now);
    return Reply::success("hint " + command.arg(1) + " is " + now);
}

Reply Player::expectCall(const Command& command) {
    // Skips the word "call" and the NAME, so both must be there. "expect call NAME" leaves an
    // empty span, which asks for NAME whatever its arguments were.
    const std::span<const std::string> arguments = std::span(command.args).subspan(2);
    // A match also uses up the calls before it, so checks have to follow the order of the calls:
    // after A then B, expecting B first leaves no A to find.
    if (const std::optional<ActivityCalls::Call> call = calls_.takeFirst(command.arg(1), arguments)) {
        Reply reply = Reply::success("called " + ActivityCalls::describe(*call));
        reply.data["call"] = ActivityCalls::toJson(*call);
        return reply;
    }
    std::string made;
    for (const ActivityCalls::Call& call : calls_.pending()) {
        // The calls still pending go into the failure message, so a wrong name or argument can be
        // seen next to what the game did call.
        made += (made.empty() ? "" : "; ") + ActivityCalls::describe(call);
    }
    std::string wanted = command.arg(1);
    for (const std::string& argument : arguments) {
        wanted += " " + argument;
    }
    return Reply::failure("no call " + inQuotes(wanted) + " among the calls not reported yet (" +
                          (made.empty() ? "there are none" : made) + ")");
}

// --- the session --------------------------------------------------------------------------

Reply Player::help(const Command& command) {
    const std::string& name = command.arg(0);
    Reply reply;
    Json rows = Json::array();
    for (const CommandSpec& spec : commands()) {
        // An empty name lists the whole table. A given name keeps each row of that command, so
        // "help waitfor" prints three forms.
        if (!name.empty() && spec.name() != name) continue;
        std::string usage(spec.usage);
        // Pads the usage to 44 columns so the summaries line up; a longer one gets two spaces
        // instead. "look" grows from 4 characters to 44, and a usage of 50 to 52.
        usage.resize(std::max<std::size_t>(usage.size() + 2, 44), ' ');
        reply.detail += usage + std::string(spec.summary) + "\n";
        rows.push_back({{"usage", spec.usage}, {"summary", spec.summary}});
    }
    // The table is not empty, so no rows means that the given name matched none.
    if (rows.empty()) return Reply::failure("no command " + inQuotes(name));
    reply.data["commands"] = std::move(rows);
    return reply;
}

Reply Player::quit(const Command&) {
    Reply reply = Reply::success("bye");
    // Only marks the reply. Ending the session is left to whoever reads the flag, and the game is
    // shut down by the destructor.
    reply.quit = true;
    return reply;
}

}  // namespace sumiro

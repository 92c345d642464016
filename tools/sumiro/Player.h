#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ActivityCalls.h"
#include "Command.h"
#include "CommandSpec.h"
#include "Reply.h"
#include "TouchReceiver.h"
#include "ember/Host.h"
#include "ember/Types.h"

namespace ember {
class Node;
}

namespace sumiro {

/// The console player: launches the real game through the engine's host, exactly as the
/// platform would, and runs typed commands against it on the manual clock.
///
/// Every command is one row of commands(): its usage (also its grammar), a summary for help,
/// and the member that runs it. Adding a command is adding a row and a member.
class Player {
public:
    /// Where the game finds its pack and keeps its saved data.
    struct Options {
        /// The folder that holds the pack's "res" folder.
        std::string resourceRoot;
        /// The writable folder (must exist).
        std::string writableFolder;
    };

    /// Points the engine's files at the options, forgets what the stand-in activity was told
    /// and launches GameApp; see isLaunched().
    explicit Player(const Options& options);
    /// Shuts the game down and forgets the scenes the managers pointed at.
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Whether the game's launch hook reported success.
    bool isLaunched() const { return host_.isLaunched(); }

    /// Every command, in the order help lists them.
    static std::span<const CommandSpec> commands();

    /// Runs one parsed command.
    Reply run(const Command& command);

private:
    // --- the commands ---------------------------------------------------------------------
    Reply look(const Command& command);
    Reply tapPoint(const Command& command);
    Reply tapNode(const Command& command);
    Reply hold(const Command& command);
    Reply drag(const Command& command);
    Reply wait(const Command& command);
    Reply waitFor(const Command& command);
    Reply footerButton(const Command& command);
    Reply select(const Command& command);
    Reply lifecycle(const Command& command);
    Reply type(const Command& command);
    Reply video(const Command& command);
    Reply jni(const Command& command);
    Reply calls(const Command& command);
    Reply language(const Command& command);
    Reply seed(const Command& command);
    Reply random(const Command& command);
    Reply goTo(const Command& command);
    Reply state(const Command& command);
    Reply expectScene(const Command& command);
    Reply expectTop(const Command& command);
    Reply expectText(const Command& command);
    Reply expectBlocked(const Command& command);
    Reply expectItem(const Command& command);
    Reply expectCondition(const Command& command);
    Reply expectHint(const Command& command);
    Reply expectCall(const Command& command);
    Reply help(const Command& command);
    Reply quit(const Command& command);

    // --- helpers --------------------------------------------------------------------------
    /// A touch that begins at from, runs `frames` frames (moving towards to after each when
    /// moves is set) and ends at to. Returns who took it; target is the node it is meant for.
    static TouchReceiver gesture(ember::Vec2 from, ember::Vec2 to, int frames, bool moves,
                                 const ember::Node* target = nullptr);
    /// A touch held `frames` frames at the centre of the node, answered "LABEL at (X, Y)"; fails
    /// naming the receiver when the node (or one containing it) did not take the touch.
    static Reply press(const ember::Node* node, int frames);
    /// A tap (began, one frame, ended) at the centre of the node.
    static Reply tapAt(const ember::Node* node);
    /// Why no touchable node matches the path, under root or on the whole screen.
    static Reply notFound(std::string_view path, ember::Node* root = nullptr);
    /// Whole frames for a time: ceil(seconds / dt).
    static int framesFor(double seconds);
    /// Runs frames on the host; returns how many actually ran (none while the loop is stopped).
    int runFrames(int count);
    /// Undoes what a session leaves in the process-wide managers.
    static void forgetScenes();

    ember::Host host_;
    ActivityCalls calls_;
};

}  // namespace sumiro

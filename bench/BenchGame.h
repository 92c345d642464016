#pragma once

#include <vector>

#include "BenchFolder.h"
#include "Manager/ProgressManager.h"
#include "ember/Host.h"

class GameScene;
class ObjectLayer;

/// The game as a new process meets it, for one benchmark run: the stand-in pack, the writable
/// folder as an install leaves it, a silent log, and the managers, the random source and the
/// puzzles' entries as a new process has them. Setting up writes nothing: only what launch() and
/// enterGame() do runs the game, and a benchmark times the frames after them (or them too).
class BenchGame {
public:
    /// What the writable folder holds when the process starts.
    enum class Install {
        /// Nothing: the launch is the first and writes the first-run settings.
        FRESH,
        /// The settings that an earlier launch wrote, and no progress.
        PLAYED,
    };

    BenchGame(const BenchFolder& folder, Install install);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    /// Starts GameApp on the host as the platform would, after useDataManager(): the title scene
    /// runs afterwards.
    bool launch();
    /// What a new process's first use of the data manager does (the manager lives for the process):
    /// a store without the first-run settings gets them.
    static void useDataManager();
    /// A later game (the tutorial seen) with the conditions complete, entered past the scene's fade;
    /// nullptr when the game scene does not run.
    GameScene* enterGame(const std::vector<ProgressManager::ConditionType>& complete = {});
    /// Adds the close-up to the room of the running game scene and runs past its opening.
    static void openOnRoom(ObjectLayer* view);

    const BenchFolder& folder() const { return folder_; }
    ember::Host host;

private:
    const BenchFolder& folder_;
};

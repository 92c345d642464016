#pragma once

#include <vector>

#include "BenchFolder.h"
#include "Manager/ProgressManager.h"
#include "ember/Host.h"

class GameScene;
class ObjectLayer;

/// The game as a new process meets it, for one benchmark run: the stand-in pack, a fresh writable
/// folder with the first-run settings, a silent log, and the managers, the random source and the
/// puzzles' entries as a fresh install has them. Only what launch() and enterGame() do runs the
/// game; a benchmark times the frames after them.
class BenchGame {
public:
    explicit BenchGame(BenchFolder::Medium medium = BenchFolder::Medium::DISK);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    /// Starts GameApp on the host as the platform would: the title scene runs afterwards.
    bool launch();
    /// A later game (the tutorial seen) with the conditions complete, entered past the scene's fade;
    /// nullptr when the game scene does not run.
    GameScene* enterGame(const std::vector<ProgressManager::ConditionType>& complete = {});
    /// Adds the close-up to the room of the running game scene and runs past its opening.
    static void openOnRoom(ObjectLayer* view);

    const BenchFolder& folder() const { return folder_; }
    ember::Host host;

private:
    /// What a process start sees: no scene, no table loaded, nothing played.
    void freshProcess() const;

    BenchFolder folder_;
};

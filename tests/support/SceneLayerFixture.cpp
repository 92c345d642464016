/*
 * Launches the game, replaces its scene with one that holds a bare layer, and clears the recorded
 * calls last, so a test sees its own calls and not those of the launch. Whether a tap got through
 * is judged by comparing the floor's tap counter before and after it.
 */
#include "SceneLayerFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "App/StandInActivity.h"
#include "Manager/SceneManager.h"
#include "ember/Audio.h"
#include "ember/Create.h"
#include "ember/FileUtils.h"
#include "ember/Scene.h"
#include "ember/Stage.h"

namespace sumiro::test {

void SceneLayerFixture::SetUp() {
    GameFixture::SetUp();
    launch();
    auto* scene = ember::Scene::create();
    layer = ember::createWith<Vantor::Scene>();
    scene->addChild(layer);
    ember::Stage::getInstance()->replaceScene(scene);
    SceneManager::getInstance()->currentScene = layer;
    addTapFloor(layer);
    StandInActivity::getInstance().reset();
    ember::Audio::getInstance()->clearCalls();
}

void SceneLayerFixture::searchOnly(const std::string& fileName, const std::string& content) {
    const auto folder = writable() / "pack";
    // A second call finds the folder already there and keeps the files written before.
    std::filesystem::create_directories(folder);
    // The unnamed stream is destroyed at the end of the statement, so the file is closed and
    // complete before the search paths change.
    std::ofstream(folder / fileName) << content;
    ember::FileUtils::getInstance()->resetSearchPaths();
    ember::FileUtils::getInstance()->addSearchPath(folder.string());
}

bool SceneLayerFixture::reachesBeneath(ember::Vec2 point) {
    const int before = floorTaps;
    tapAt(point);
    return floorTaps > before;
}

bool SceneLayerFixture::reachesFloor(ember::Vec2 point) {
    const int before = floorTaps;
    ember::Stage::getInstance()->tap(point);
    return floorTaps > before;
}

std::vector<std::string> SceneLayerFixture::effects() {
    std::vector<std::string> played;
    for (const auto& call : ember::Audio::getInstance()->getCalls()) {
        if (call.command != "playEffect") continue;
        char line[80];
        // A file "a.mp3" at volume 0.5 reads "a.mp3 at 0.50"; the line keeps at most 79
        // characters.
        std::snprintf(line, sizeof line, "%s at %.2f", call.file.c_str(),
                      static_cast<double>(call.state.effectsVolume));
        played.emplace_back(line);
    }
    return played;
}

}  // namespace sumiro::test

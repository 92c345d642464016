#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "Data/Constants.h"
#include "GameFixture.h"
#include "Manager/SceneManager.h"
#include "Screens/Scene.h"
#include "ember/Audio.h"
#include "ember/Create.h"
#include "ember/FileUtils.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace sumiro::test {

/// A plain running scene whose scene layer is the current one, with a full-screen widget beneath
/// everything that counts the taps reaching it. The pack's folders are searched unless a test
/// asks for its own files first (searchOnly).
class SceneLayerFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto* scene = ember::Scene::create();
        layer = ember::createWith<Vantor::Scene>();
        scene->addChild(layer);
        SceneManager::getInstance()->currentScene = layer;
        ember::Stage::getInstance()->runWithScene(scene);

        auto* floor = ember::Widget::create();
        floor->setContentSize(ember::Size(640, 1136));
        floor->setAnchorPoint(ember::Vec2(0, 0));
        floor->setTouchEnabled(true);
        floor->addTouchEventListener([this](ember::Ref*, ember::Widget::TouchEventType type) {
            if (type == ember::Widget::TouchEventType::ENDED) ++floorTaps;
        });
        layer->addChild(floor);
        StandInActivity::getInstance().reset();
        ember::Audio::getInstance()->clearCalls();
    }

    /// Adds the pack's folders to the search paths (the fixture's tests call it in their SetUp).
    static void searchPack() {
        for (const auto& folder : Constants::SearchPath::LIST)
            ember::FileUtils::getInstance()->addSearchPath(folder);
    }
    /// Writes a scene file into a folder of its own, which becomes the only search folder.
    void searchOnly(const std::string& fileName, const std::string& content) {
        const auto folder = writable() / "pack";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / fileName) << content;
        ember::FileUtils::getInstance()->resetSearchPaths();
        ember::FileUtils::getInstance()->addSearchPath(folder.string());
    }

    /// A tap in the middle of the widget, as the player gives it.
    void tapWidget(const ember::Widget* widget) {
        const ember::Size size = widget->getContentSize();
        tapAt(widget->convertToWorldSpace(ember::Vec2(size.width / 2, size.height / 2)));
    }
    /// Whether a tap in the middle of the screen reaches the floor.
    bool reachesBeneath(ember::Vec2 point = ember::Vec2(320, 900)) {
        const int before = floorTaps;
        tapAt(point);
        return floorTaps > before;
    }
    /// The effects played since the last clearCalls, each with its volume to one decimal.
    static std::vector<std::string> effects() {
        std::vector<std::string> played;
        for (const auto& call : ember::Audio::getInstance()->getCalls()) {
            if (call.command == "playEffect")
                played.push_back(call.file + " " + std::to_string(call.state.effectsVolume).substr(0, 3));
        }
        return played;
    }

    Vantor::Scene* layer = nullptr;
    int floorTaps = 0;
};

}  // namespace sumiro::test

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "Screens/Scene.h"

namespace sumiro::test {

/// The launched game with a plain scene layer (neither the game nor any other screen) running as
/// the current one over a tap floor, with the activity's and the audio's records cleared.
class SceneLayerFixture : public GameFixture {
protected:
    void SetUp() override;

    /// Writes a scene file into a folder of its own, which becomes the only search folder.
    void searchOnly(const std::string& fileName, const std::string& content);
    /// Whether a tap at the point (the middle of the screen by default) reaches the floor.
    bool reachesBeneath(ember::Vec2 point = ember::Vec2(320, 900));
    /// Whether a touch that begins and ends at the point within one frame reaches the floor.
    bool reachesFloor(ember::Vec2 point);
    /// The effects played since the audio's calls were cleared, each as "file at volume" with
    /// the volume to two decimals.
    static std::vector<std::string> effects();

    Vantor::Scene* layer = nullptr;
};

}  // namespace sumiro::test

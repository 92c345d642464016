#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BackWallFixture.h"
#include "ember/FileUtils.h"
#include "ember/ImageView.h"

namespace sumiro::test {

/// BackWallFixture for the fire-hydrant and fan-corner close-ups: their damaged stand-ins and
/// the frames a fan picture shows.
class FanCornerFixture : public BackWallFixture {
protected:
    /// From now on the close-ups load the stand-ins of the test data that lack their parts.
    static void useDamagedFanCornerFiles() {
        auto* files = ember::FileUtils::getInstance();
        files->resetSearchPaths();
        files->addSearchPath(
            (std::filesystem::path(SUMIRO_TEST_DATA) / "Objects" / "damagedfancorner").string());
    }

    /// The pictures the image view shows over the frames, each change once.
    std::vector<std::string> recordFrames(const ember::ImageView* picture, int frameCount) {
        std::vector<std::string> shown;
        for (int i = 0; i < frameCount; ++i) {
            frames(1);
            const std::string& now = picture->getTextureFile();
            if (shown.empty() || shown.back() != now) shown.push_back(now);
        }
        return shown;
    }
};

}  // namespace sumiro::test

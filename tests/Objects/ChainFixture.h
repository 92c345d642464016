#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Manager/ProgressManager.h"
#include "Objects/ObjectLayer.h"
#include "Objects/TvScrew.h"
#include "ViewFixture.h"
#include "ember/ImageView.h"

namespace sumiro::test {

/// ViewFixture for the close-ups that open one another (the way outside, the TV stand): the top
/// close-up by class, the screws put back in, and the whole progress reset between table cases.
class ChainFixture : public ViewFixture {
protected:
    void SetUp() override {
        TvScrew::currentScrewFlgs = {true, true};
        ViewFixture::SetUp();
    }
    void TearDown() override {
        TvScrew::currentScrewFlgs = {true, true};
        ViewFixture::TearDown();
    }

    /// The top close-up as T, or nullptr when another class is on top.
    template <class T>
    T* topAs() const {
        return dynamic_cast<T*>(top());
    }
    /// Whether the top close-up is the full picture of the file.
    bool topShowsPicture(const std::string& file) const {
        auto* picture = dynamic_cast<ember::ImageView*>(front(top()));
        return picture && picture->getTextureFile() == file;
    }
    /// A new game's tables, panels, screws and lock entries (as the menu's retry leaves them).
    static void resetProgress() { ProgressManager::getInstance()->resetAllData(); }
};

}  // namespace sumiro::test

/*
 * Takes out one of two screws per view and keeps the result in static flags that outlive the
 * close-up. The scale passed in picks both the picture's side and the flag. A tap with the driver
 * selected runs takeOut, and other views read the outcome through isDrawnIn.
 */
#include "Objects/TvScrew.h"

#include <algorithm>

#include "Data/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/Widget.h"

namespace {
constexpr int kAsItIs = 1;
constexpr int kMirrored = -1;
constexpr float kTakeOutSeconds = 0.5f;
constexpr float kScrewVolume = 0.3f;
}  // namespace

std::vector<bool> TvScrew::currentScrewFlgs{true, true};

TvScrew* TvScrew::createWithScaleX(int scaleX) {
    return ember::createWithInit<TvScrew>(&TvScrew::initeWithScaleX, scaleX);
}

bool TvScrew::initeWithScaleX(int scaleX) {
    if (!initWithLayerName(LAYER_NAME)) return false;
    if (scaleX != kAsItIs && scaleX != kMirrored) {
        ember::log("TvScrew: scale %d is neither 1 nor -1; the screw is shown mirrored", scaleX);
        scaleX = kMirrored;
    }
    // Scale 1 gives index 0 and -1 gives index 1; the check above has ruled out other values, so
    // the index stays within the two flags.
    index = scaleX == kAsItIs ? 0 : 1;
    if (ember::Widget* front = currentView()) front->setScaleX(static_cast<float>(scaleX));
    ember::Widget* screw = parts().named(ObjectConstants::ObjectName::OBJ);
    if (screw) {
        screw->setVisible(currentScrewFlgs[index]);
        setWidgetEvent(screw, [this, screw] {
            if (isSelected(ItemManager::DRIVER)) takeOut(screw);
        });
    }
    return loadAndShow();
}

void TvScrew::loadLayer() {}

bool TvScrew::isDrawnIn(std::size_t index) {
    // The flags start as true in each run, so a used-up driver overrides them and neither screw is
    // drawn.
    return currentScrewFlgs[index] && !hasUsed(ItemManager::DRIVER);
}

void TvScrew::takeOut(ember::Widget* screw) {
    screw->runAction(ember::FadeOut::create(kTakeOutSeconds));
    screw->setTouchEnabled(false);
    // Cleared before the test below: {false, true} keeps the driver for the other screw, {false,
    // false} removes it.
    currentScrewFlgs[index] = false;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCWREW, kScrewVolume);
    const bool allOut =
        std::none_of(currentScrewFlgs.begin(), currentScrewFlgs.end(), [](bool in) { return in; });
    if (allOut) ItemManager::getInstance()->removeItem(ItemManager::DRIVER);
}

void TvScrew::update(float) {}

/*
 * Turns needles in steps of 30 degrees and keeps their angles in the class-level currentAngles,
 * which outlives the layer, so a reopened lock starts where it was left. The entry check compares
 * that vector with CORRECT_ANGLES.
 */
#include "Objects/ClockInput.h"

#include "Manager/SoundManager.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
constexpr float kStep = 30;
constexpr float kLastPosition = 330;
constexpr float kClickVolume = 0.5f;
}  // namespace

const std::vector<float> ClockInput::DEFAULT_ANGLES{270, 60, 0};
const std::vector<float> ClockInput::CORRECT_ANGLES{150, 300, 90};
// Must stay below DEFAULT_ANGLES: statics in one file are initialised in order, and placed earlier
// this would copy a vector not yet constructed.
std::vector<float> ClockInput::currentAngles = ClockInput::DEFAULT_ANGLES;

ClockInput* ClockInput::create() {
    return ember::createWith<ClockInput>();
}

bool ClockInput::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    for (int k = 1; k <= static_cast<int>(DEFAULT_ANGLES.size()); ++k) {
        ember::Widget* button = parts().numbered(k);
        auto* needle = parts().tagged<ember::Node>(k);
        if (button && needle) setupNeedle(button, needle);
    }
    return startSettling();
}

void ClockInput::setupNeedle(ember::Widget* button, ember::Node* needle) {
    const auto index = static_cast<size_t>(needle->getTag() - 1);
    needle->setRotation(currentAngles[index]);
    setTapEvent(button, [needle, index] {
        const float rotation = needle->getRotation();
        // Keeps the angle within 0 to 330 in whole steps, so the exact float comparison works:
        // from 270 the taps give 300, 330, 0, 30, and the eighth reaches 150.
        needle->setRotation(rotation >= kLastPosition ? 0 : rotation + kStep);
        currentAngles[index] = needle->getRotation();
    });
}

void ClockInput::playClick() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLOCK, kClickVolume);
}

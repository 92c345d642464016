/*
 * Sets up a two-button lock whose presses go into history, which is compared with CORRECT_ARRAY.
 */
#include "Objects/HyottokoInput.h"

#include "ember/Create.h"
#include "ember/Widget.h"

// Its length must equal that of history, or the two vectors could never compare equal. The zeros
// history starts with cannot match by themselves.
const std::vector<int> HyottokoInput::CORRECT_ARRAY{1, 1, 1, 1, 1, 1};

HyottokoInput* HyottokoInput::create() {
    return ember::createWith<HyottokoInput>();
}

bool HyottokoInput::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    for (ember::Widget* button : parts().numberedRange(0, 1))
        setupButton(button);
    return startSettling();
}

bool HyottokoInput::isRequirementMet() const {
    return isComplate(ProgressManager::ConditionType::FUSUMA_KOKESHI_OPEN);
}

void HyottokoInput::setupButton(ember::Widget* button) {
    setupHistoryButton(button, history);
}

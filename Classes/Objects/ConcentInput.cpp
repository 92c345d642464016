/*
 * Feeds two buttons into a sliding window of six presses and calls the entry right when it equals
 * either answer array.
 */
#include "Objects/ConcentInput.h"

#include "ember/Create.h"
#include "ember/Widget.h"

const std::vector<int> ConcentInput::CORRECT_ARRAY{0, 1, 0, 0, 0, 1};
const std::vector<int> ConcentInput::CORRECT_ARRAY_REVERS{1, 0, 0, 0, 1, 0};

ConcentInput* ConcentInput::create() {
    return ember::createWith<ConcentInput>();
}

bool ConcentInput::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    for (ember::Widget* button : parts().numberedRange(0, 1))
        setupButton(button);
    return startSettling();
}

// Wrong presses need no reset: a window of 1, 1, 0, 0, 0, 1 becomes the reversed answer with one
// more 0.
bool ConcentInput::isEntryCorrect() const {
    return history == CORRECT_ARRAY || history == CORRECT_ARRAY_REVERS;
}

void ConcentInput::setupButton(ember::Widget* button) {
    setupHistoryButton(button, history);
}

/*
 * Gives each button its value and hands it to the shared history handling of CodeInput, where
 * presses are collected for isEntryCorrect() to compare.
 */
#include "Objects/FurinInput.h"

#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
constexpr int kButtonCount = 4;
}  // namespace

const std::vector<int> FurinInput::CORRECT_ORDER_ARRAY{1, 0, 2, 2, 0};

FurinInput* FurinInput::create() {
    return ember::createWith<FurinInput>();
}

bool FurinInput::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    for (int value = 0; value < kButtonCount; ++value) {
        ember::Widget* button = parts().numbered(value + 1);
        if (!button) continue;
        // Names count from 1 and values from 0, so the answer 1, 0, 2, 2, 0 is entered on the
        // buttons named 2, 1, 3, 3, 1.
        button->setTag(value);
        setupButton(button);
    }
    return startSettling();
}

void FurinInput::setupButton(ember::Widget* button) {
    setupHistoryButton(button, history);
}

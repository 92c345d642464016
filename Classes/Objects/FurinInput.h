#pragma once

#include <vector>

#include "Objects/CodeInput.h"

namespace ember {
class Widget;
}  // namespace ember

// The wind-chime order lock: four buttons, one a chime; the last five presses must repeat the
// order in which the room's chimes flash.
class FurinInput : public CodeInput {
public:
    static constexpr const char* LAYER_NAME = "FurinInput.csb";
    // The presses that open the lock, oldest first; the room and the chime view flash them.
    static const std::vector<int> CORRECT_ORDER_ARRAY;

    FurinInput() : CodeInput(ProgressManager::ConditionType::FURIN_INPUT) {}
    static FurinInput* create();
    // The button named i + 1 gets the tag i, its value.
    bool init() override;

private:
    // Lets a press of the button append its value, its tag, to the history.
    void setupButton(ember::Widget* button);

    bool isEntryCorrect() const override { return history == CORRECT_ORDER_ARRAY; }

    // The last five presses, oldest first; -1 until pressed, so fewer than five never match.
    std::vector<int> history = std::vector<int>(5, -1);
};

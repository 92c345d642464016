#pragma once

#include <vector>

#include "Objects/CodeInput.h"

namespace ember {
class Widget;
}  // namespace ember

// The mask lock: two buttons whose values are their tags in the scene file; the last six presses
// must match, and only once the doll panels' secret has been opened.
class HyottokoInput : public CodeInput {
public:
    static constexpr const char* LAYER_NAME = "HyottokoInput.csb";
    // The presses that open the lock, oldest first.
    static const std::vector<int> CORRECT_ARRAY;

    HyottokoInput() : CodeInput(ProgressManager::ConditionType::HYOTTOKO_INPUT) {}
    static HyottokoInput* create();
    // The buttons "0" and "1".
    bool init() override;

private:
    // Lets a press of the button append its value, its tag, to the history.
    void setupButton(ember::Widget* button);

    bool isEntryCorrect() const override { return history == CORRECT_ARRAY; }
    // The doll panels must have been opened.
    bool isRequirementMet() const override;

    // The last six presses, oldest first; 0 until pressed.
    std::vector<int> history = std::vector<int>(6, 0);
};

#pragma once

#include <vector>

#include "Objects/CodeInput.h"

namespace ember {
class Widget;
}  // namespace ember

// The socket lock: two buttons whose values are their tags in the scene file; the last six
// presses must give the answer, forwards or backwards.
class ConcentInput : public CodeInput {
public:
    static constexpr const char* LAYER_NAME = "ConcentInput.csb";
    // The presses that open the lock, oldest first, and the same presses in reverse order.
    static const std::vector<int> CORRECT_ARRAY;
    static const std::vector<int> CORRECT_ARRAY_REVERS;

    ConcentInput() : CodeInput(ProgressManager::ConditionType::CONCENT_INPUT) {}
    static ConcentInput* create();
    // The buttons "0" and "1".
    bool init() override;

private:
    // Lets a press of the button append its value, its tag, to the history.
    void setupButton(ember::Widget* button);

    bool isEntryCorrect() const override;

    // The last six presses, oldest first; 0 until pressed, so 1, 0, 0, 0, 1 already opens it.
    std::vector<int> history = std::vector<int>(6, 0);
};

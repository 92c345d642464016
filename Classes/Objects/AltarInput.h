#pragma once

#include <vector>

#include "Objects/CodeInput.h"

namespace ember {
class Button;
}  // namespace ember

// The dial lock of the altar: each tap on a dial shows its next digit. It counts only once the
// watermelon has been cut with the knife.
class AltarInput : public CodeInput {
public:
    static constexpr const char* LAYER_NAME = "AltarInput.csb";

    // Start digit of each of the three dials.
    static const std::vector<int> DEFAULT_PASSWORDS;
    // The digits that open the lock.
    static const std::vector<int> CORRECT_PASSWORDS;
    // The digits the dials show now (memory only).
    static std::vector<int> currentPasswords;

    AltarInput() : CodeInput(ProgressManager::ConditionType::ALTAR_INPUT) {}
    static AltarInput* create();
    // The dial named k gets the tag k and shows the digit at index k - 1.
    bool init() override;

private:
    // Writes the dial's digit into its title and lets a tap turn it on.
    void setupButton(ember::Button* button);

    bool isEntryCorrect() const override { return currentPasswords == CORRECT_PASSWORDS; }
    // The knife must have been used.
    bool isRequirementMet() const override;
    // Longer once the match has been used: the altar's reveal then goes on to the picture inside.
    float getBlockSeconds() const override;
};

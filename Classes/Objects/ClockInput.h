#pragma once

#include <vector>

#include "Objects/CodeInput.h"

namespace ember {
class Node;
class Widget;
}  // namespace ember

// The clock-needle lock: each button turns its needle by a twelfth of a turn; the clock
// close-ups draw the needles from the class-level angles.
class ClockInput : public CodeInput {
public:
    static constexpr const char* LAYER_NAME = "ClockInput.csb";

    // Start angle of each needle, in degrees; its length is the number of needles.
    static const std::vector<float> DEFAULT_ANGLES;
    // The angles that open the lock.
    static const std::vector<float> CORRECT_ANGLES;
    // The angles the needles show now (memory only).
    static std::vector<float> currentAngles;

    ClockInput() : CodeInput(ProgressManager::ConditionType::CLOCK_INPUT) {}
    static ClockInput* create();
    // Button k turns the needle with tag k.
    bool init() override;

private:
    // Draws the needle from the current angles and lets the button turn it.
    void setupNeedle(ember::Widget* button, ember::Node* needle);

    bool isEntryCorrect() const override { return currentAngles == CORRECT_ANGLES; }
    // The needles keep turning after the lock has opened, without effect.
    bool locksWhenSolved() const override { return false; }
    void playClick() override;
};

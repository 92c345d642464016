#pragma once

#include <vector>

#include "Objects/CodeInput.h"

namespace ember {
class Widget;
}  // namespace ember

// The fan-handle input behind one of the four doll panels: each tap turns that panel's handle
// by a quarter, panels 0 and 2 one way (their picture mirrored), 1 and 3 the other. The lock
// opens when all four handles are right, in whichever close-up the last one is set.
class FusumaUchiwaInput : public CodeInput {
public:
    static constexpr const char* LAYER_NAME = "FusumaUchiwaInput.csb";
    // The number of panels, and so of handles.
    static constexpr int PANEL_COUNT = 4;

    // Start angle of the fan handle of each of the four panels, in degrees.
    static const std::vector<float> DEFAULT_ANGLES;
    // The angles that open the lock.
    static const std::vector<float> CORRECT_ANGLES;
    // The angles the handles show now (memory only).
    static std::vector<float> currentAngles;

    FusumaUchiwaInput() : CodeInput(ProgressManager::ConditionType::FUSUMA_UCHIWA_INPUT) {}
    // The input of the panel with that index, 0 to 3; nullptr (logged) for another index.
    static FusumaUchiwaInput* createWithIndex(int index);
    bool initWithIndex(int index);

private:
    // Draws the handle's bar from the panel's angle and lets a tap turn it.
    void setupHandle(ember::Widget* handle, int index);

    bool isEntryCorrect() const override { return currentAngles == CORRECT_ANGLES; }
    // The handle keeps turning after the lock has opened, without effect.
    bool locksWhenSolved() const override { return false; }
    float getBlockSeconds() const override { return 1.2f; }
};

#include "Objects/ClockInput.h"

const std::vector<float> ClockInput::DEFAULT_ANGLES{270, 60, 0};
std::vector<float> ClockInput::currentAngles = ClockInput::DEFAULT_ANGLES;

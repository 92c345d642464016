#include "Objects/FusumaUchiwaInput.h"

const std::vector<float> FusumaUchiwaInput::DEFAULT_ANGLES{0, 0, 0, 0};
std::vector<float> FusumaUchiwaInput::currentAngles = FusumaUchiwaInput::DEFAULT_ANGLES;

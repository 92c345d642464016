#include "Objects/DarumaInput.h"

const std::vector<int> DarumaInput::defaultMacaroons{0, 0, 0, 0};
std::vector<int> DarumaInput::currentMacaroons = DarumaInput::defaultMacaroons;

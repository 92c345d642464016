#include "Objects/AltarInput.h"

const std::vector<int> AltarInput::DEFAULT_PASSWORDS{0, 0, 0};
std::vector<int> AltarInput::currentPasswords = AltarInput::DEFAULT_PASSWORDS;

#include "Objects/TvScrew.h"

std::vector<bool> TvScrew::currentScrewFlgs{true, true};

#include "Objects/KokeshiShelf.h"

const std::vector<int> KokeshiShelf::DEFAULT_KOKESHI_SHELF{1, 1, 1, 1};
std::vector<int> KokeshiShelf::currentKokeshiShelf = KokeshiShelf::DEFAULT_KOKESHI_SHELF;

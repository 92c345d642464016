#include "Objects/KokeshiShelf.h"

#include "ember/Create.h"

const std::vector<int> KokeshiShelf::DEFAULT_KOKESHI_SHELF{1, 1, 1, 1};
const std::vector<int> KokeshiShelf::CORRECT_KOKESHI_SHELF{2, 4, 1, 3};
std::vector<int> KokeshiShelf::currentKokeshiShelf = KokeshiShelf::DEFAULT_KOKESHI_SHELF;

KokeshiShelf* KokeshiShelf::create() {
    return ember::createWith<KokeshiShelf>();
}

bool KokeshiShelf::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

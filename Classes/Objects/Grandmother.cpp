#include "Objects/Grandmother.h"

#include "ember/Create.h"

Grandmother* Grandmother::create() {
    return ember::createWith<Grandmother>();
}

bool Grandmother::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

#include "Objects/FireHydrant.h"

#include "ember/Create.h"

FireHydrant* FireHydrant::create() {
    return ember::createWith<FireHydrant>();
}

bool FireHydrant::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

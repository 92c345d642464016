/*
 * Shows the entrance close-up, where a tap on its one bound part opens SunflowerRoad as a child;
 * the remaining hooks are deliberately empty overrides.
 */
#include "Objects/Entrance.h"

#include "Data/ObjectConstants.h"
#include "Objects/SunflowerRoad.h"
#include "ember/Create.h"

Entrance* Entrance::create() {
    return ember::createWith<Entrance>();
}

bool Entrance::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    setWidgetEvent(parts().named(ObjectConstants::ObjectName::OBJ),
                   [this] { addChild(SunflowerRoad::create()); });
    return loadAndShow();
}

void Entrance::loadLayer() {}

void Entrance::update(float) {}

void Entrance::close() {}

/*
 * Binds two parts of the scene file: a tap on one adds a TreeView as a child of this layer, and
 * the other leaves its whole pick-up to the base class.
 */
#include "Objects/SunflowerRoad.h"

#include "Data/ObjectConstants.h"
#include "Objects/TreeView.h"
#include "ember/Create.h"

SunflowerRoad* SunflowerRoad::create() {
    return ember::createWith<SunflowerRoad>();
}

bool SunflowerRoad::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    setWidgetEvent(parts().named(Name::OBJ), [this] { addChild(TreeView::create()); });
    setItemEvent(ItemManager::INSENCE_STICKER_3, parts().named(Name::ITEM));
    return loadAndShow();
}

void SunflowerRoad::loadLayer() {}

void SunflowerRoad::update(float) {}

void SunflowerRoad::close() {}

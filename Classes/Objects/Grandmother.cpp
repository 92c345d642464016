/*
 * Shows three parts of a close-up or hides them according to game progress, and opens a child
 * layer when a part is tapped. The visibility rules live in loadLayer alone, so the tap handlers
 * check no progress themselves.
 */
#include "Objects/Grandmother.h"

#include "Data/Constants.h"
#include "Data/ObjectConstants.h"
#include "Objects/Car.h"
#include "Objects/Entrance.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;
}  // namespace

Grandmother* Grandmother::create() {
    return ember::createWith<Grandmother>();
}

bool Grandmother::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    // Kept as members because loadLayer sets their visibility on each redraw; a part that is null
    // is skipped there.
    open = parts().named(Name::OPEN);
    car = parts().named(Name::CAR);
    bonus = parts().named(Name::BONUS);
    setWidgetEvent(parts().named(Name::OBJ),
                   [this] { addChild(ObjectLayer::createDummyObjectLayer(Constants::Expansions::SENKOU)); });
    setWidgetEvent(car, [this] { addChild(Entrance::create()); });
    setWidgetEvent(bonus, [this] { addChild(Car::create()); });
    return loadAndShow();
}

void Grandmother::loadLayer() {
    // Hidden parts take no touches: the ways out exist only while shown.
    if (open) open->setVisible(!(hasUsed(ItemManager::MATCH) && isComplate(Type::ALTAR_VIEW)));
    if (car) car->setVisible(isComplate(Type::FIRE_HYDRANT_ALARM));
    // Both halves are needed: the clear brings the part out, and holding BONUS_CAR puts it away
    // for good.
    if (bonus) bonus->setVisible(isComplate(Type::GAME_CLEAR) && !hasGot(ItemManager::BONUS_CAR));
}

void Grandmother::update(float) {}

void Grandmother::close() {}

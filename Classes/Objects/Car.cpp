/*
 * Shows one bonus widget whose tap counts the find and then pops the view. init binds it through
 * this class's own setBonusGameItem, which sets the visibility once, so loadLayer has nothing to
 * do.
 */
#include "Objects/Car.h"

#include "Data/ObjectConstants.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Widget.h"

Car* Car::create() {
    return ember::createWith<Car>();
}

bool Car::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    setBonusGameItem(BonusListLayer::CAR, parts().named(ObjectConstants::ObjectName::BONUS));
    return loadAndShow();
}

void Car::loadLayer() {}

void Car::setBonusGameItem(BonusListLayer::LocationType location, ember::Widget* widget) {
    if (!widget) return;
    // The location is cast straight to an item type, so the two enums must keep equal numbers for
    // the same bonus.
    widget->setVisible(!hasGot(static_cast<ItemManager::ItemType>(location)) &&
                       isComplate(ProgressManager::ConditionType::GAME_CLEAR));
    setWidgetEvent(widget, [this, location, widget] {
        // Touch goes off before the sequence starts, so a second tap cannot count the find again.
        widget->setTouchEnabled(false);
        widget->runAction(ember::Sequence::create(
            {ember::FadeOut::create(0), ember::CallFunc::create([this, location, widget] {
                 countBonusFind(location, widget);
                 // Last: the pop destroys this view once its closing fade ends.
                 removeTopLayer();
             })}));
    });
}

void Car::update(float) {}

void Car::close() {}

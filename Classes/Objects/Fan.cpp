/*
 * Shows the fan with the key on its blades and lets the cutter free it. loadLayer() reads the
 * power condition and starts the blades through FanBlades, which advances the shared counter. A
 * tap on the key passes the checks in setItemEvent() and then runs cut(), which ends with the key
 * in the item bar.
 */
#include "Objects/Fan.h"

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr float kCutInDelay = 0.5f;
constexpr float kScissorsVolume = 1.0f;
constexpr float kScissorsDelay = 2.0f;
constexpr float kCutSeconds = 3.0f;
}  // namespace

Fan* Fan::create() {
    return ember::createWith<Fan>();
}

bool Fan::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    picture = parts().named<ember::ImageView>(Name::FAN);
    key = parts().named(Name::KEY);
    setItemEvent(ItemManager::KEY, key);
    counter = 0;
    return loadAndShow();
}

void Fan::loadLayer() {
    const bool powered = isComplate(Type::CONCENT);
    // Narrows the visibility set in setItemEvent(), which looks only at whether the key is got.
    if (key) key->setVisible(!hasGot(ItemManager::KEY) && powered);
    if (powered) fan();
}

void Fan::fan() {
    if (picture) FanBlades::turn(*picture, counter, FILENAME, FILENAME_KEY);
}

void Fan::setItemEvent(ItemManager::ItemType itemType, ember::Widget* widget) {
    if (!widget) return;
    widget->setVisible(!hasGot(itemType));
    setWidgetEvent(widget, [this, itemType, widget] {
        // Checked at tap time, so a change of the selected item or the power counts at once.
        if (!isSelected(ItemManager::CUTTER) || !isComplate(Type::CONCENT)) return;
        if (refuseOnFullBar()) return;  // the key stays on the fan, the cutter selected
        cut(itemType, *widget);
    });
}

// Times run from the tap: the scissors sound at 2 s, and at 3 s the key vanishes in a zero-length
// fade and enters the bar.
void Fan::cut(ItemManager::ItemType itemType, ember::Widget& widget) {
    runActions(kCutInDelay, true);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCISSORS, kScissorsVolume,
                                             kScissorsDelay);
    // Without this a further tap could start a second cut and add the key twice.
    widget.setTouchEnabled(false);
    // The key's arrival in the bar also ends the cut-in's input block.
    widget.runAction(
        ember::Sequence::create({ember::DelayTime::create(kCutSeconds), ember::FadeTo::create(0, 0),
                                 ember::CallFunc::create([itemType] {
                                     ItemManager::getInstance()->addItem(itemType);
                                     GameManager::getInstance()->endIgnoringInteractionEvents();
                                 })}));
}

void Fan::update(float) {}

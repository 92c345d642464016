/*
 * Runs two pick-ups on one view: a cat that walks in before it can be tapped, and an item that
 * needs the net. init finds both widgets, starts the cat's walk when it is due, then passes the
 * cat to the bonus pick-up and the miser to setItemEvent. A catch changes the items at the end of
 * the widget's action sequence, not at the tap.
 */
#include "Objects/TreeEx.h"

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
constexpr float kCatSoundDelay = 0.5f;
constexpr float kCatVolume = 1.0f;
constexpr float kCatWaitSeconds = 2;
constexpr float kCatWalkSeconds = 0.5f;
const ember::Vec2 kCatPlace(257, 736);

constexpr float kCutInDelay = 0.5f;
constexpr float kCatchSeconds = 3;
}  // namespace

TreeEx* TreeEx::create() {
    return ember::createWith<TreeEx>();
}

bool TreeEx::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    ember::Widget* cat = parts().named(Name::BONUS);
    if (cat) {
        // Touch is off before the walk begins, so a cat still on its way is not caught; the last
        // step of walkIn turns it on again.
        cat->setTouchEnabled(false);
        if (isComplate(ProgressManager::ConditionType::GAME_CLEAR) && !hasGot(ItemManager::BONUS_TREE_EX))
            walkIn(cat);
    }
    setBonusGameItem(BonusListLayer::TREE_EX, cat);
    setItemEvent(ItemManager::MISER, parts().named(Name::OBJ));
    return loadAndShow();
}

void TreeEx::loadLayer() {}

void TreeEx::walkIn(ember::Widget* cat) {
    // The sound comes at 0.5 s, during the 2 s wait; the walk runs from 2 s to 2.5 s.
    DelayedCall::after(*this, kCatSoundDelay, [] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAT, kCatVolume);
    });
    cat->runAction(ember::Sequence::create({ember::DelayTime::create(kCatWaitSeconds),
                                            ember::MoveTo::create(kCatWalkSeconds, kCatPlace),
                                            ember::CallFunc::create([cat] { cat->setTouchEnabled(true); })}));
}

void TreeEx::setItemEvent(ItemManager::ItemType item, ember::Widget* widget) {
    if (!widget) return;
    widget->setVisible(!hasGot(item));
    setWidgetEvent(widget, [this, item, widget] {
        // Checked at each tap, so the net can be selected after the view has opened.
        if (!isSelected(ItemManager::NET)) return;
        runActions(kCutInDelay, true);
        // The widget stays in view for the next 3 s, and a second tap would start a second catch.
        widget->setTouchEnabled(false);
        widget->runAction(
            ember::Sequence::create({ember::DelayTime::create(kCatchSeconds), ember::FadeOut::create(0),
                                     ember::CallFunc::create([item] {
                                         auto* items = ItemManager::getInstance();
                                         items->removeItem(ItemManager::NET);
                                         items->addItem(item);
                                         // The cut-in's own block may still run; the catch frees input now.
                                         GameManager::getInstance()->endIgnoringInteractionEvents();
                                     })}));
    });
}

void TreeEx::update(float) {}

void TreeEx::close() {}

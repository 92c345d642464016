/*
 * Runs a close-up in which one widget gives way to another. loadLayer chooses between them from
 * the item state, and a tap on the first plays a sound and switches its touch off until a delayed
 * call turns it on again.
 */
#include "Objects/Cat.h"

#include "Data/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
constexpr float kMeowVolume = 1.0f;
constexpr float kMeowRest = 1.0f;
}  // namespace

Cat* Cat::create() {
    return ember::createWith<Cat>();
}

bool Cat::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    cat = parts().named(Name::CAT);
    paper = parts().named(Name::PAPER);
    setWidgetEvent(cat, [this] { meow(); });
    setItemEvent(ItemManager::PAPER, paper);
    return loadAndShow();
}

void Cat::loadLayer() {
    const bool boxGot = hasGot(ItemManager::INSENCE_STICKER_1);
    if (cat) cat->setVisible(!boxGot);
    // With the box got and PAPER not, the paper shows; once PAPER is got too, neither widget is
    // visible.
    if (paper) paper->setVisible(boxGot && !hasGot(ItemManager::PAPER));
}

void Cat::meow() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAT, kMeowVolume);
    cat->setTouchEnabled(false);
    DelayedCall::after(*this, kMeowRest, [this] { cat->setTouchEnabled(true); });
}

void Cat::update(float) {}

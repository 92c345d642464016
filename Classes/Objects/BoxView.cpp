/*
 * Draws a close-up from stored item and progress state and routes its taps. init looks up the
 * widgets and binds their handlers, loadLayer derives visibility, opacity and touch from that
 * state, and tapBox reads the item state again at tap time to choose between opening a view and
 * playing a sound.
 */
#include "Objects/BoxView.h"

#include <cstdint>

#include "Data/Constants.h"
#include "Data/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "Objects/Box.h"
#include "Objects/DelayedCall.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr float kMeowVolume = 1.0f;
constexpr float kMeowRest = 1.0f;
constexpr uint8_t kShown = 255;
}  // namespace

BoxView* BoxView::create() {
    return ember::createWith<BoxView>();
}

bool BoxView::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    cat = parts().named(Name::CAT);
    box = parts().named(Name::OPEN);
    scroll = parts().named(Name::OBJ);
    hobby = parts().named(Name::HOBBY);
    setBonusGameItem(BonusListLayer::BOX_VIEW, parts().named(Name::BONUS));
    setWidgetEvent(scroll,
                   [this] { addChild(createDummyObjectLayer(Constants::Expansions::HANDING_SCROLL)); });
    setWidgetEvent(box, [this] { tapBox(); });
    return loadAndShow();
}

void BoxView::loadLayer() {
    const bool emptied = hasGot(ItemManager::INSENCE_STICKER_1);
    // Using the match is not enough: while ALTAR_VIEW is incomplete altarLit stays false and the
    // cat remains, although the box below stops taking taps as soon as the match is used.
    const bool altarLit = hasUsed(ItemManager::MATCH) && isComplate(Type::ALTAR_VIEW);
    if (cat) cat->setVisible(emptied && !altarLit);
    if (box) {
        // The box has to take taps while still transparent, because before the cutter is used its
        // tap opens the close-up where the cutting happens; hence opacity 0 and not
        // setVisible(false).
        box->setOpacity(hasUsed(ItemManager::CUTTER) ? kShown : 0);
        box->setTouchEnabled(!hasUsed(ItemManager::MATCH));
    }
    if (hobby) hobby->setVisible(!hasUsed(ItemManager::MISER));
}

void BoxView::tapBox() {
    if (!hasGot(ItemManager::INSENCE_STICKER_1)) {
        addChild(Box::create());
        return;
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAT, kMeowVolume);
    box->setTouchEnabled(false);
    DelayedCall::after(*this, kMeowRest, [this] { box->setTouchEnabled(true); });
}

void BoxView::update(float) {}

void BoxView::close() {}

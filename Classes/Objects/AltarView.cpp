/*
 * Shows the altar from the progress conditions and used items, and opens its sub-layers. init
 * finds the parts and binds the taps; loadLayer draws doors, lock and sticks and decides whether
 * the picture opens by itself. That happens by two paths, one for an altar already open and one
 * for the doors' first fade, both ending in goPicture.
 */
#include "Objects/AltarView.h"

#include "Data/ObjectConstants.h"
#include "Objects/AltarInput.h"
#include "Objects/DelayedCall.h"
#include "Objects/IncenseSticker.h"
#include "Objects/Picture.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr float kDoorsSeconds = 1.0f;
// The picture opens this long after a refresh of the open altar, and this long after the doors.
constexpr float kPictureDelay = 1.0f;
// Counted from the start of the fade, so the picture comes 1 s after the doors are fully open: 2 s
// less the 1 s of kDoorsSeconds.
constexpr float kPictureAfterDoors = 2.0f;
}  // namespace

AltarView* AltarView::create() {
    return ember::createWith<AltarView>();
}

bool AltarView::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    altar = parts().named(Name::OPEN);
    table = parts().named(Name::TABLE);
    input = parts().named(Name::INPUT);
    setWidgetEvent(input, [this] { addChild(AltarInput::create()); });
    setWidgetEvent(table, [this] { addChild(IncenseSticker::create()); });
    for (int number = 1; number <= IncenseStick::COUNT; ++number) {
        ember::Widget* stick = parts().numbered(number);
        sticks.emplace_back(number, stick, partsOf(stick));
    }
    return loadAndShow();
}

void AltarView::loadLayer() {
    // Opacity rather than visibility hides the open altar, because open brings it in with a
    // FadeIn.
    if (altar) altar->setOpacity(isComplate(Type::ALTAR_VIEW) ? 255 : 0);
    if (input) input->setVisible(!isComplate(Type::ALTAR_INPUT));
    for (const IncenseStick& stick : sticks)
        stick.showByVisibility();
    // For an altar that was already open; the first opening goes through the callback below, which
    // waits longer to let the fade finish.
    if (pictureWaits() && isComplate(Type::ALTAR_VIEW)) goPicture(kPictureDelay);
    revealOnce(isComplate(Type::ALTAR_INPUT), Type::ALTAR_VIEW, [this] {
        open();
        if (pictureWaits()) goPicture(kPictureAfterDoors);
    });
}

void AltarView::open() {
    if (!altar) return;
    altar->runAction(ember::FadeIn::create(kDoorsSeconds));
}

void AltarView::goPicture(float seconds) {
    DelayedCall::after(*this, seconds, [this] { addChild(Picture::create()); });
}

bool AltarView::pictureWaits() {
    return !isComplate(Type::PICTURE) && hasUsed(ItemManager::MATCH);
}

void AltarView::update(float) {}

#include "Objects/AltarView.h"

#include "ember/Create.h"

AltarView* AltarView::create() {
    return ember::createWith<AltarView>();
}

bool AltarView::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

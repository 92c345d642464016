#include "Objects/FanView.h"

#include "ember/Create.h"

FanView* FanView::create() {
    return ember::createWith<FanView>();
}

bool FanView::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

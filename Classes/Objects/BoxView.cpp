#include "Objects/BoxView.h"

#include "ember/Create.h"

BoxView* BoxView::create() {
    return ember::createWith<BoxView>();
}

bool BoxView::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

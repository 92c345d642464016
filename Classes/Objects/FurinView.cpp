#include "Objects/FurinView.h"

#include "ember/Create.h"

FurinView* FurinView::create() {
    return ember::createWith<FurinView>();
}

bool FurinView::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

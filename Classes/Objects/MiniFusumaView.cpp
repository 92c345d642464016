#include "Objects/MiniFusumaView.h"

#include "ember/Create.h"

MiniFusumaView* MiniFusumaView::create() {
    return ember::createWith<MiniFusumaView>();
}

bool MiniFusumaView::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

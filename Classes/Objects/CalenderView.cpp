#include "Objects/CalenderView.h"

#include "ember/Create.h"

CalenderView* CalenderView::create() {
    return ember::createWith<CalenderView>();
}

bool CalenderView::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

#include "Objects/TvTable.h"

#include "ember/Create.h"

TvTable* TvTable::create() {
    return ember::createWith<TvTable>();
}

bool TvTable::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

/*
 * Loads its scene and fades it in; a failed load skips loadAndShow and makes init return false.
 */
#include "Objects/Calender.h"

#include "ember/Create.h"

Calender* Calender::create() {
    return ember::createWith<Calender>();
}

bool Calender::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

void Calender::loadLayer() {}

void Calender::update(float) {}

void Calender::close() {}

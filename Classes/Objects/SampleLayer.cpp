/*
 * Runs only the base opening, loading the scene file and then fading in, and leaves its other
 * hooks empty.
 */
#include "Objects/SampleLayer.h"

#include "ember/Create.h"

SampleLayer* SampleLayer::create() {
    return ember::createWith<SampleLayer>();
}

bool SampleLayer::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}

void SampleLayer::loadLayer() {}

void SampleLayer::update(float) {}

void SampleLayer::close() {}

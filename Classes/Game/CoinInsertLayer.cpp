/*
 * Opens a close-up from a fixed slot position; closing only schedules a pop of the top layer, so
 * this layer stays up for the second in between.
 */
#include "Game/CoinInsertLayer.h"

#include "Objects/DelayedCall.h"
#include "ember/Create.h"

namespace {
const ember::Vec2 kSlot(200, 450);
constexpr float kCloseDelay = 1.0f;
}  // namespace

CoinInsertLayer* CoinInsertLayer::create() {
    return ember::createWith<CoinInsertLayer>();
}

bool CoinInsertLayer::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    open(kSlot);
    return true;
}

void CoinInsertLayer::loadLayer() {}

void CoinInsertLayer::close() {
    DelayedCall::after(*this, kCloseDelay, [] { removeTopLayer(); });
}

void CoinInsertLayer::runAnimation(ItemManager::ItemType) {}

/*
 * Holds two sliding panels back until the screwdriver is used up: before that a panel's tap opens
 * a screw close-up, afterwards it slides the panel and stores the result. init registers each
 * panel it finds with the shared drawers object, and loadLayer redraws just the screws and the
 * tissue box.
 */
#include "Objects/Tv.h"

#include <utility>

#include "Data/ObjectConstants.h"
#include "Objects/Tissue.h"
#include "Objects/TvScrew.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Fusuma = ProgressManager::FusumaType;

constexpr float kSlideSeconds = 0.2f;
constexpr int kPanelTags[] = {1, 2};
}  // namespace

Tv* Tv::create() {
    return ember::createWith<Tv>();
}

bool Tv::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    screws = parts().numberedRange(1, 2);
    tissue = parts().named(Name::TISSUE);
    setWidgetEvent(parts().named(Name::OBJ), [this] { addChild(Tissue::create()); });
    for (int tag : kPanelTags) {
        if (ember::Widget* panel = parts().tagged(tag)) setupDrawer(panel);
    }
    return loadAndShow();
}

void Tv::loadLayer() {
    for (size_t i = 0; i < screws.size(); ++i) {
        if (screws[i]) screws[i]->setVisible(TvScrew::isDrawnIn(i));
    }
    if (tissue) tissue->setVisible(!isComplate(ProgressManager::ConditionType::TISSUE));
}

void Tv::close(std::function<void()> done) {
    ObjectLayer::close(std::move(done));
}

void Tv::setupDrawer(ember::Widget* panel) {
    if (!panel) return;
    drawers.add(panel);
    setWidgetEvent(panel, [this, panel] {
        // Tested at each tap, so the panels come free without new handlers. A panel that opens to
        // the right passes 1 and gets screw 0; the other passes -1 and gets screw 1.
        if (!hasUsed(ItemManager::DRIVER)) {
            // Even a screw already out is looked at; its close-up then shows none.
            addChild(TvScrew::createWithScaleX(SlidingPanels::opensRight(panel) ? 1 : -1));
            return;
        }
        SlidingPanels::slide(panel, kSlideSeconds);
        setFlgs();
    });
}

void Tv::setFlgs() {
    // The store must come first, because the wall's group then copies the value held by the TV
    // group.
    drawers.store();
    auto* progress = ProgressManager::getInstance();
    progress->setFusumaValue(Fusuma::TV_WALL, progress->getFusumaVlaue(Fusuma::TV));
}

void Tv::update(float) {}

void Tv::close() {}

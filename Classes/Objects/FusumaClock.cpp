/*
 * Connects two sliding panels and the clock behind them to helpers that hold the real state:
 * SlidingPanels for which panels are open, ClockNeedles for the needles. A tap slides a panel and
 * stores the group at once.
 */
#include "Objects/FusumaClock.h"

#include "Data/ObjectConstants.h"
#include "Objects/Clock.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
constexpr float kSlideSeconds = 0.2f;
// The needles carry these tags so that the panels' numbers stay free.
constexpr int kFirstNeedleTag = 11;
}  // namespace

FusumaClock* FusumaClock::create() {
    return ember::createWith<FusumaClock>();
}

bool FusumaClock::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    setWidgetEvent(parts().named(ObjectConstants::ObjectName::INPUT), [this] { addChild(Clock::create()); });
    for (ember::Widget* panel : {parts().tagged(1), parts().tagged(2)}) {
        if (panel) setupDrawer(panel);
    }
    // Must come before loadAndShow(), so that loadLayer() has needles to draw.
    needles = ClockNeedles(parts(), kFirstNeedleTag);
    return loadAndShow();
}

void FusumaClock::loadLayer() {
    needles.draw();
}

void FusumaClock::setupDrawer(ember::Widget* panel) {
    panels.add(panel);
    setWidgetEvent(panel, [this, panel] {
        SlidingPanels::slide(panel, kSlideSeconds);
        setFlgs();
    });
}

void FusumaClock::setFlgs() {
    panels.store();
}

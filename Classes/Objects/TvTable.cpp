/*
 * Pictures state that other views change: loadLayer takes the screws from TvScrew's static flags,
 * the tissue box and the panel image from the progress data, and has the cassette markers draw
 * themselves. init looks up the parts, then binds the two taps that stack Tv and Diary on this
 * view.
 */
#include "Objects/TvTable.h"

#include <string>
#include <utility>

#include "Data/ObjectConstants.h"
#include "Objects/Diary.h"
#include "Objects/Tv.h"
#include "Objects/TvScrew.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Widget.h"

namespace {
// A std::string, so that init can append the digits 1 and 2 with +.
const std::string kGame = ObjectConstants::ObjectName::GAME;
}  // namespace

TvTable* TvTable::create() {
    return ember::createWith<TvTable>();
}

bool TvTable::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    screws = parts().numberedRange(1, 2);
    cassettes = CassetteMarkers(parts().named(kGame + "1"), parts().named(kGame + "2"));
    tissue = parts().named(Name::TISSUE);
    fusuma = parts().named<ember::ImageView>(Name::FUSUMA);
    setWidgetEvent(parts().named(Name::TV), [this] { addChild(Tv::create()); });
    setWidgetEvent(parts().named(Name::TABLE), [this] { addChild(Diary::create()); });
    return loadAndShow();
}

void TvTable::loadLayer() {
    for (size_t i = 0; i < screws.size(); ++i) {
        if (screws[i]) screws[i]->setVisible(TvScrew::isDrawnIn(i));
    }
    cassettes.draw();
    if (tissue) tissue->setVisible(!isComplate(ProgressManager::ConditionType::TISSUE));
    // The picture follows the panel group that Tv stores after each slide.
    if (fusuma)
        fusuma->loadTexture(
            ProgressManager::getInstance()->getFusumaFileName(ProgressManager::FusumaType::TV));
}

void TvTable::close(std::function<void()> done) {
    ObjectLayer::close(std::move(done));
}

void TvTable::update(float) {}

void TvTable::close() {}

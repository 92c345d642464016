/*
 * Lets taps raise per-column counts held in a static vector, so the entry outlives the close-up
 * and the daruma and diary views can read it. init() ties each usable column to its count by tag,
 * and the entry is right when all the counts match.
 */
#include "Objects/DarumaInput.h"

#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/Widget.h"

// The order matters: currentMacaroons is copied from defaultMacaroons, which must be constructed
// first, and these definitions are initialised from top to bottom.
const std::vector<int> DarumaInput::defaultMacaroons{0, 0, 0, 0};
const std::vector<int> DarumaInput::correctMacaroons{2, 7, 1, 3};
std::vector<int> DarumaInput::currentMacaroons = DarumaInput::defaultMacaroons;

DarumaInput* DarumaInput::create() {
    return ember::createWith<DarumaInput>();
}

bool DarumaInput::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    for (ember::Widget* column : parts().numberedRange(1, columnCount)) {
        if (column) setupButton(column);
    }
    return startSettling();
}

void DarumaInput::setupButton(ember::Widget* column) {
    const int tag = column->getTag();
    if (tag < 0 || tag >= static_cast<int>(currentMacaroons.size())) {
        ember::log("DarumaInput: column \"%s\" has tag %d, not a column index", column->getName().c_str(),
                   tag);
        return;
    }
    ember::RefVector<ember::Node> pieces;
    for (ember::Node* piece : partsOf(column).numberedRange<ember::Node>(1, macaroonCount)) {
        if (!piece) return;  // logged; a column short of pieces stays still
        piece->setVisible(currentMacaroons[tag] > static_cast<int>(pieces.size()));
        pieces.pushBack(piece);
    }
    const size_t index = macaroons.size();
    columns.pushBack(column);
    macaroons.push_back(pieces);
    // index and tag can differ once a column was skipped, and index is captured because macaroons
    // may reallocate as it grows.
    setTapEvent(column, [this, index, tag] { addMacaroon(macaroons[index], currentMacaroons[tag]); });
}

// The count runs from 0 to 8 and the tap after 8 empties the column, so getting from 8 to 7 takes
// eight taps.
void DarumaInput::addMacaroon(const ember::RefVector<ember::Node>& pieces, int& count) {
    if (count >= macaroonCount) {
        count = 0;
        resetMacaroon(pieces);
        return;
    }
    pieces.at(static_cast<size_t>(count))->setVisible(true);
    ++count;
}

void DarumaInput::resetMacaroon(const ember::RefVector<ember::Node>& pieces) {
    for (ember::Node* piece : pieces)
        piece->setVisible(false);
}

bool DarumaInput::isRequirementMet() const {
    return hasUsed(ItemManager::PAPER);
}

void DarumaInput::beforeAccepting() {
    for (ember::Widget* column : columns)
        column->setTouchEnabled(false);
}

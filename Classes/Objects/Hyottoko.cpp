/*
 * Steps through five pictures by comparing each index with counter, a float, on every tap and then
 * moving counter on.
 */
#include "Objects/Hyottoko.h"

#include "ember/Create.h"

namespace {
constexpr int kPictureCount = 5;
// After the last picture comes a tap that shows none.
constexpr float kNone = -1;
}  // namespace

Hyottoko* Hyottoko::create() {
    return ember::createWith<Hyottoko>();
}

bool Hyottoko::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    pictures = parts().numberedRange<ember::Node>(1, kPictureCount);
    setWidgetEvent(currentView(), [this] { next(); });
    return loadAndShow();
}

void Hyottoko::next() {
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i]) pictures[i]->setVisible(static_cast<float>(i) == counter);
    }
    // From 0, counter runs 1, 2, 3, 4, -1 and back to 0; no index equals -1.
    counter = counter == static_cast<float>(kPictureCount - 1) ? kNone : counter + 1;
}

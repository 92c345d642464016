/*
 * Shows the handle of one panel and turns it by a quarter per tap, writing each new angle to the
 * static currentAngles. All four inputs share that vector, so the turns outlast a view and any of
 * them can complete the answer.
 */
#include "Objects/FusumaUchiwaInput.h"

#include "Data/ObjectConstants.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/Widget.h"

namespace {
constexpr float kQuarter = 90;
constexpr float kLastPosition = 270;

// Panels 0 and 2 turn their handle anticlockwise and show the picture mirrored.
bool isMirrored(int index) {
    return index % 2 == 0;
}
}  // namespace

const std::vector<float> FusumaUchiwaInput::DEFAULT_ANGLES{0, 0, 0, 0};
const std::vector<float> FusumaUchiwaInput::CORRECT_ANGLES{-270, 90, -270, 270};
// Has to follow DEFAULT_ANGLES, which it copies while the statics are initialised.
std::vector<float> FusumaUchiwaInput::currentAngles = FusumaUchiwaInput::DEFAULT_ANGLES;

FusumaUchiwaInput* FusumaUchiwaInput::createWithIndex(int index) {
    return ember::createWithInit<FusumaUchiwaInput>(&FusumaUchiwaInput::initWithIndex, index);
}

bool FusumaUchiwaInput::initWithIndex(int index) {
    // Checked before the opening, which would push the layer onto the game scene.
    if (index < 0 || index >= PANEL_COUNT) {
        ember::log("FusumaUchiwaInput: no panel %d", index);
        return false;
    }
    if (!initWithLayerName(LAYER_NAME)) return false;
    if (ember::Widget* front = currentView()) front->setScaleX(isMirrored(index) ? -1 : 1);
    if (auto* handle = parts().named<ember::Widget>(ObjectConstants::ObjectName::OBJ))
        setupHandle(handle, index);
    return startSettling();
}

void FusumaUchiwaInput::setupHandle(ember::Widget* handle, int index) {
    ember::Node* bar = handle->getChildByName(ObjectConstants::ObjectName::BAR);
    if (!bar) {
        ember::log("FusumaUchiwaInput: \"obj\" has no \"bar\"");
        return;
    }
    // initWithIndex() has checked the index, so the slot lies within the four angles.
    const auto slot = static_cast<size_t>(index);
    bar->setRotation(currentAngles[slot]);
    setTapEvent(handle, [bar, slot, index] {
        const float rotation = bar->getRotation();
        // From three quarters either way the next tap goes back to 0. Panel 0 runs 0, -90, -180,
        // -270, 0 and is right after three taps; panel 1 is right after one, at 90. Multiples of
        // 90 are exact as floats, so == is reliable here and in isEntryCorrect(), where the sign
        // counts too: -270 does not match 90.
        const bool last = rotation == kLastPosition || rotation == -kLastPosition;
        bar->setRotation(last ? 0 : rotation + (isMirrored(index) ? -kQuarter : kQuarter));
        currentAngles[slot] = bar->getRotation();
    });
}

/*
 * Runs a lock of four picture slots, each tap moving one slot to its next picture. The slot's tag
 * holds the icon shown, and currentFileNames mirrors all four for isEntryCorrect(). Being static,
 * that list outlives the close-up, so reopening it shows the last entry.
 */
#include "Objects/DoorInput.h"

#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Log.h"

namespace {
constexpr int kIconCount = 4;
// Indexed by the value of IconType, so the order must match the enum.
const char* const kFileNames[kIconCount] = {"doorInput_cat.jpg", "doorInput_dog.jpg", "doorInput_obaba.jpg",
                                            "doorInput_ojiji.jpg"};
}  // namespace

const std::vector<DoorInput::IconType> DoorInput::DEFAULT_FILENAMES{
    IconType::CAT, IconType::DOG, IconType::GRANDMOTHER, IconType::GRANDFATHER};
const std::vector<DoorInput::IconType> DoorInput::CORRECT_FILENAMES{IconType::GRANDMOTHER, IconType::CAT,
                                                                    IconType::DOG, IconType::GRANDFATHER};
// Copies DEFAULT_FILENAMES, so it must stay below it: statics in one source file are initialised
// from top to bottom.
std::vector<DoorInput::IconType> DoorInput::currentFileNames = DoorInput::DEFAULT_FILENAMES;

DoorInput* DoorInput::create() {
    return ember::createWith<DoorInput>();
}

bool DoorInput::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    const auto slots = parts().numberedRange<ember::ImageView>(1, static_cast<int>(DEFAULT_FILENAMES.size()));
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) setupButton(slots[i], i);
    }
    return startSettling();
}

std::string DoorInput::getFileName(int icon) {
    if (icon < 0 || icon >= kIconCount) {
        ember::log("DoorInput: %d is no icon", icon);
        return "";
    }
    return kFileNames[icon];
}

void DoorInput::setupButton(ember::ImageView* slot, size_t index) {
    const auto show = [slot](IconType icon) {
        slot->setTag(static_cast<int>(icon));
        slot->loadTexture(getFileName(static_cast<int>(icon)));
    };
    show(currentFileNames[index]);
    setTapEvent(slot, [slot, index, show] {
        // Wraps from the last picture to the first: 3 gives (3 + 1) % 4 = 0, the cat.
        const int next = (slot->getTag() + 1) % kIconCount;
        currentFileNames[index] = static_cast<IconType>(next);
        show(currentFileNames[index]);
    });
}

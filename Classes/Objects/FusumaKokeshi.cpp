/*
 * Combines three linked puzzles in one view. Taps on the dolls swap colours, save() copies the row
 * into currentColorTypes, and update() waits for a solved row to settle before accept() completes
 * FUSUMA_KOKESHI and opens the cabinet. The panels lead to the fan-handle inputs until loadLayer()
 * sees those solved and completes FUSUMA_KOKESHI_OPEN, after which they slide. The row and the
 * handle angles live in static vectors, so they outlast the view.
 */
#include "Objects/FusumaKokeshi.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "Objects/FusumaUchiwaInput.h"
#include "Objects/Hyottoko.h"
#include "Objects/LockSettle.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Log.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr int kPanelCount = 4;
constexpr float kSlideSeconds = 0.2f;
constexpr float kTapVolume = 1.0f;
constexpr float kPlacedVolume = 1.0f;
constexpr float kPlacedSeconds = 1.0f;
constexpr float kCorrectVolume = 1.0f;
constexpr float kDoorVolume = 1.0f;
// The cabinet opens this long after the row is accepted, input blocked meanwhile.
constexpr float kOpenDelay = 1.5f;
constexpr uint8_t kShown = 255;

// The cast checks nothing, so a doll's tag must be set from a ColorType first, as init() and
// swap() do.
FusumaKokeshi::ColorType colourOf(const ember::Node* doll) {
    return static_cast<FusumaKokeshi::ColorType>(doll->getTag());
}

void playEffect(const char* file, float volume) {
    SoundManager::getInstance()->soundEffect(file, volume);
}
}  // namespace

const std::vector<FusumaKokeshi::ColorType> FusumaKokeshi::DEFAULT_COLOR_TYPES{
    ColorType::BLUE, ColorType::RED, ColorType::PURPLE, ColorType::GREEN, ColorType::YELLOW};
const std::vector<FusumaKokeshi::ColorType> FusumaKokeshi::CORRECT_COLOR_TYPES{
    ColorType::GREEN, ColorType::RED, ColorType::YELLOW, ColorType::BLUE, ColorType::PURPLE};
// Copies the vector above, so it has to stay below it: statics of one file are initialised in the
// order they are written.
std::vector<FusumaKokeshi::ColorType> FusumaKokeshi::currentColorTypes = FusumaKokeshi::DEFAULT_COLOR_TYPES;

FusumaKokeshi* FusumaKokeshi::create() {
    return ember::createWith<FusumaKokeshi>();
}

bool FusumaKokeshi::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    item = parts().named(Name::ITEM);
    cabinet = parts().named(Name::OPEN);
    obj = parts().named(Name::OBJ);
    setItemEvent(ItemManager::CUTTER, item);
    // The cutter stays out of sight until open() shows it.
    if (item) item->setVisible(false);

    for (int number = 0; number < kPanelCount; ++number) {
        ember::Widget* panel = parts().tagged(number + 1);
        // A missing panel still adds an entry, which keeps each bar at the index of its angle in
        // loadLayer().
        bars.push_back(panel ? partsOf(panel).named<ember::Node>(Name::BAR) : nullptr);
        if (panel) setupDrawer(panel, number);
    }

    const bool solved = isComplate(Type::FUSUMA_KOKESHI);
    // Once solved, the answer is drawn whatever currentColorTypes holds, for instance the start
    // colours.
    const std::vector<ColorType>& colours = solved ? CORRECT_COLOR_TYPES : currentColorTypes;
    for (int place = 0; place < static_cast<int>(DEFAULT_COLOR_TYPES.size()); ++place) {
        auto* doll = parts().numbered<ember::ImageView>(place + 1);
        // Pushed even when null, because save() takes the index in dolls as the place in the row.
        dolls.push_back(doll);
        const auto at = static_cast<size_t>(place);
        if (!doll || at >= colours.size()) continue;
        doll->loadTexture(getFileName(colours[at]));
        doll->setTouchEnabled(!solved);
        // The tag has to be set before setupBottle(), which reads the colour from it to decide
        // whether the doll is hidden.
        doll->setTag(static_cast<int>(colours[at]));
        setupBottle(doll);
    }

    setWidgetEvent(obj, [this] {
        if (Hyottoko* masks = Hyottoko::create()) addChild(masks);
    });
    setWidgetEvent(cabinet, [this] {
        // The opacity doubles as the open or shut state. A shut cabinet is transparent but still
        // visible, so the next tap can open it again.
        if (cabinet->getOpacity() == kShown) {
            close();
        } else {
            open();
        }
    });
    scheduleUpdate();
    return loadAndShow();
}

void FusumaKokeshi::loadLayer() {
    // The panels' taps ask for FUSUMA_KOKESHI_OPEN, not for the lock itself, so this step is what
    // sets them free.
    if (isComplate(Type::FUSUMA_UCHIWA_INPUT) && !isComplate(Type::FUSUMA_KOKESHI_OPEN))
        ProgressManager::getInstance()->complateCondition(Type::FUSUMA_KOKESHI_OPEN);
    // The handles can still be turned after their lock has opened, which changes currentAngles.
    // Reading the answer instead keeps the panels right: -270, 90, -270, 270 is drawn as 270, 90,
    // 270, 270.
    const std::vector<float>& angles = isComplate(Type::FUSUMA_UCHIWA_INPUT)
                                           ? FusumaUchiwaInput::CORRECT_ANGLES
                                           : FusumaUchiwaInput::currentAngles;
    for (size_t panel = 0; panel < FusumaUchiwaInput::DEFAULT_ANGLES.size() && panel < angles.size();
         ++panel) {
        // The handle turns either way in its input; the panel shows the turn without its sign.
        if (panel < bars.size() && bars[panel]) bars[panel]->setRotation(std::abs(angles[panel]));
    }
    if (cabinet) cabinet->setVisible(isComplate(Type::FUSUMA_KOKESHI));
}

const char* FusumaKokeshi::getFileName(ColorType colour) {
    switch (colour) {
        case ColorType::BLUE:
            return BLUE;
        case ColorType::GREEN:
            return GREEN;
        case ColorType::YELLOW:
            return YELLOW;
        case ColorType::PURPLE:
            return PURPLE;
        case ColorType::RED:
            return RED;
    }
    // Reached only with a value outside the enum, since every colour returns above.
    ember::log("FusumaKokeshi: no doll picture for colour %d", static_cast<int>(colour));
    return "";
}

// --- the dolls ------------------------------------------------------------------------------

void FusumaKokeshi::setupBottle(ember::ImageView* doll) {
    setDollOpacity(doll);
    setWidgetEvent(doll, [this, doll] { tapDoll(doll); });
}

void FusumaKokeshi::setDollOpacity(ember::Node* doll) {
    const bool missing = colourOf(doll) == ColorType::BLUE && !hasUsed(ItemManager::KOKESHI);
    // Opacity, not visibility: the gap must go on taking taps, both for the doll item and for a
    // swap.
    doll->setOpacity(missing ? 0 : kShown);
}

// Handles a tap in a fixed order: raise, swap, place the item, select. From the start row, a tap
// on red raises it from 316 to 416 and selects it. A tap on the gap then swaps the two, so the row
// begins red, gap, and nothing is selected. Tapping the raised doll again swaps it with itself,
// which only lowers it and drops the selection.
void FusumaKokeshi::tapDoll(ember::ImageView* doll) {
    // Every tap restarts the settling time, so the row is not accepted in the middle of a change.
    counter = 0;
    doll->setPositionY(doll->getOpacity() == kShown ? REST_Y + RAISE : REST_Y);
    if (selected) {
        swap(selected, doll);
        save();
    }
    // Read after the swap, so the colour is the one this place holds now.
    if (isSelected(ItemManager::KOKESHI) && colourOf(doll) == ColorType::BLUE) {
        doll->runAction(ember::FadeIn::create(kPlacedSeconds));
        addBanana();
    }
    // The gap, or the blue doll only beginning to show, takes no selection.
    if (doll->getOpacity() != kShown) return;
    playEffect(SoundManager::fileName::VANITY_BTN, kTapVolume);
    // After a swap this clears the selection; otherwise the tapped doll becomes the selected one.
    selected = selected ? nullptr : doll;
}

// The widgets keep their places, and only picture, tag and opacity change hands. The first doll's
// picture and tag are saved before they are overwritten, and the opacities come last because they
// depend on the new tags.
void FusumaKokeshi::swap(ember::ImageView* selectedDoll, ember::ImageView* doll) {
    const std::string picture = selectedDoll->getTextureFile();
    const int colour = selectedDoll->getTag();
    selectedDoll->loadTexture(doll->getTextureFile());
    selectedDoll->setTag(doll->getTag());
    selectedDoll->setPositionY(REST_Y);
    doll->loadTexture(picture);
    doll->setTag(colour);
    doll->setPositionY(REST_Y);
    setDollOpacity(selectedDoll);
    setDollOpacity(doll);
}

void FusumaKokeshi::save() {
    for (size_t place = 0; place < dolls.size() && place < currentColorTypes.size(); ++place) {
        // A place without a doll keeps its stored colour.
        if (dolls[place]) currentColorTypes[place] = colourOf(dolls[place]);
    }
}

void FusumaKokeshi::addBanana() {
    playEffect(SoundManager::fileName::GREATE, kPlacedVolume);
    GameManager::getInstance()->beginIgnoringInteractionEvents(kPlacedSeconds);
    ItemManager::getInstance()->removeItem(ItemManager::KOKESHI);
    counter = 0;
}

bool FusumaKokeshi::isSolved() const {
    // The item must have been placed as well: blue belongs in the fourth place, and the other four
    // dolls can be in order while that place is still the gap. The check on the condition stops
    // accept() from running again on later frames.
    return currentColorTypes == CORRECT_COLOR_TYPES && !selected && !isComplate(Type::FUSUMA_KOKESHI) &&
           hasUsed(ItemManager::KOKESHI);
}

void FusumaKokeshi::update(float dt) {
    if (LockSettle::settle(*this, counter, dt, isSolved())) accept();
}

void FusumaKokeshi::accept() {
    playEffect(SoundManager::fileName::CORRECT, kCorrectVolume);
    // Completed at once and not after the delay, so leaving the view early does not lose the
    // solution.
    ProgressManager::getInstance()->complateCondition(Type::FUSUMA_KOKESHI);
    for (ember::ImageView* doll : dolls) {
        if (!doll) continue;
        doll->setTouchEnabled(false);
        doll->setPositionY(REST_Y);
    }
    DelayedCall::after(*this, kOpenDelay, [this] {
        // Ends the input block before the cabinet opens, so that it and the cutter can be tapped.
        GameManager::getInstance()->endIgnoringInteractionEvents();
        open();
    });
}

// --- the cabinet ----------------------------------------------------------------------------

void FusumaKokeshi::open() {
    if (cabinet) {
        // Both are needed the first time, because loadLayer() hid the cabinet while the row was
        // unsolved.
        cabinet->setOpacity(kShown);
        cabinet->setVisible(true);
    }
    if (item) item->setVisible(!hasGot(ItemManager::CUTTER));
    playEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, kDoorVolume);
}

void FusumaKokeshi::close() {
    if (cabinet) cabinet->setOpacity(0);
    if (item) item->setVisible(false);
    playEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, kDoorVolume);
    GameManager::getInstance()->endIgnoringInteractionEvents();
}

// --- the panels -----------------------------------------------------------------------------

void FusumaKokeshi::setupDrawer(ember::Widget* panel, int number) {
    panels.add(panel);
    setWidgetEvent(panel, [this, panel, number] {
        // Asked at each tap, so one handler serves both stages and need not be bound again when
        // the lock opens.
        if (!isComplate(Type::FUSUMA_KOKESHI_OPEN)) {
            if (FusumaUchiwaInput* input = FusumaUchiwaInput::createWithIndex(number)) addChild(input);
            return;
        }
        SlidingPanels::slide(panel, kSlideSeconds);
        setFlgs();
    });
}

void FusumaKokeshi::setFlgs() {
    panels.store();
}

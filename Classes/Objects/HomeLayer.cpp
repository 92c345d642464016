/*
 * Draws a room of four walls from the game state and opens close-ups when its objects are tapped.
 * init finds the walls first; then three tables tie names on each wall to a visibility rule, a
 * panel picture or a close-up, and setupWall looks them up once and keeps the nodes. loadLayer
 * walks those kept lists, so a redraw needs no new lookup. The shelf and the dolls take their
 * entries from values shared with KokeshiShelf and FusumaKokeshi. A wall that was not found adds
 * nothing to the lists.
 */
#include "Objects/HomeLayer.h"

#include <cstdint>
#include <string>

#include "Common/Common.h"
#include "Data/ObjectConstants.h"
#include "Objects/AltarView.h"
#include "Objects/BoxView.h"
#include "Objects/CalenderView.h"
#include "Objects/Daruma.h"
#include "Objects/Door.h"
#include "Objects/FanView.h"
#include "Objects/FireHydrant.h"
#include "Objects/FurinView.h"
#include "Objects/FusumaClock.h"
#include "Objects/Grandmother.h"
#include "Objects/KokeshiShelf.h"
#include "Objects/MiniFusumaView.h"
#include "Objects/TvTable.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/ImageView.h"

namespace {

namespace Name = ObjectConstants::ObjectName;
using Type = ProgressManager::ConditionType;
using Fusuma = ProgressManager::FusumaType;

// Four walls side by side; the room turns them into view one at a time.
constexpr ember::Rect kRoomRect{0, 0, 2560, 736};
// Indexed by HomeLayer::Wall, so the order must follow that enum: BACK_WALL is 2 and kWallNames[2]
// is Name::BACK.
constexpr const char* kWallNames[HomeLayer::WALL_COUNT] = {Name::FRONT, Name::RIGHT, Name::BACK, Name::LEFT};
constexpr float kChimeReplaySeconds = 6;
constexpr int kChimeCount = 4;
constexpr int kPiecesPerSlot = 4;
constexpr uint8_t kShown = 255;

// These two strings must stay above the tables that copy them, since objects at file level are
// initialised in the order of their definition.
const std::string kFusuma3 = std::string(Name::FUSUMA) + "3";
const std::string kFusuma4 = std::string(Name::FUSUMA) + "4";

// One instance per close-up type gives the table below a plain function pointer. When create
// returns nullptr, the tap adds nothing to the room.
template <class T>
void openOn(ember::Node* room) {
    if (T* layer = T::create()) room->addChild(layer);
}

// A wall's object and the close-up its tap opens.
struct Opener {
    HomeLayer::Wall wall;
    std::string name;
    void (*open)(ember::Node* room);
};
// Names are looked up under their own wall only, so a name needs to be unique within a wall, not
// across the room. Name::RIGHT on the back wall opens FanView, while the left wall uses the same
// name for a part that is only shown or hidden.
const Opener kOpeners[] = {
    {HomeLayer::FRONT_WALL, Name::LEFT, &openOn<FurinView>},
    {HomeLayer::FRONT_WALL, Name::TV, &openOn<TvTable>},
    {HomeLayer::FRONT_WALL, Name::SHELF, &openOn<KokeshiShelf>},
    {HomeLayer::RIGHT_WALL, Name::DOOR, &openOn<Door>},
    {HomeLayer::RIGHT_WALL, Name::DARUMA, &openOn<Daruma>},
    {HomeLayer::RIGHT_WALL, kFusuma3, &openOn<FusumaClock>},
    {HomeLayer::RIGHT_WALL, Name::KOKESHI, &openOn<FusumaKokeshi>},
    {HomeLayer::BACK_WALL, Name::OBJ, &openOn<MiniFusumaView>},
    {HomeLayer::BACK_WALL, Name::ALTAR, &openOn<AltarView>},
    {HomeLayer::BACK_WALL, Name::FIRE, &openOn<FireHydrant>},
    {HomeLayer::BACK_WALL, Name::RIGHT, &openOn<FanView>},
    {HomeLayer::LEFT_WALL, Name::CALENDER, &openOn<CalenderView>},
    {HomeLayer::LEFT_WALL, Name::HANGING_SCROLL, &openOn<BoxView>},
    {HomeLayer::LEFT_WALL, Name::CAR, &openOn<Grandmother>},
};

// A sliding-panel picture and the panel group it shows.
struct PanelPicture {
    HomeLayer::Wall wall;
    std::string name;
    Fusuma group;
};
// kFusuma3 on the right wall stands in both tables: its picture shows the CLOCK group, and a tap
// on it opens FusumaClock.
const PanelPicture kPanelPictures[] = {
    {HomeLayer::FRONT_WALL, Name::FUSUMA, Fusuma::TV_WALL},
    {HomeLayer::RIGHT_WALL, Name::FUSUMA, Fusuma::KOKESHI},
    {HomeLayer::BACK_WALL, Name::TOP, Fusuma::MINI_TOP},
    {HomeLayer::BACK_WALL, Name::BOTTOM, Fusuma::MINI_BOTTOM},
    {HomeLayer::BACK_WALL, Name::FUSUMA, Fusuma::FAN},
    {HomeLayer::LEFT_WALL, Name::FUSUMA, Fusuma::CALENDER},
    {HomeLayer::RIGHT_WALL, kFusuma4, Fusuma::DARUMA},
    {HomeLayer::RIGHT_WALL, kFusuma3, Fusuma::CLOCK},
};

}  // namespace

HomeLayer* HomeLayer::create() {
    return ember::createWith<HomeLayer>();
}

bool HomeLayer::init() {
    // The push onto the stack finds no game scene yet: the game scene pushes the room itself.
    if (!initWithRect(kRoomRect)) return false;
    // The walls must be taken before the setup calls, which read the walls array, and loadLayer
    // must follow them, because it draws from the lists they fill. Without a root the array stays
    // null and each setup returns early.
    if (ember::Node* root = loadLayerFile(LAYER_NAME)) takeWalls(root);
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
    loadLayer();
    // The sequence waits before it calls, so by itself it would give the first flash only after 6
    // s. The direct call below supplies the run at 0 s; the repeats follow at 6 s, 12 s and so on.
    runAction(ember::RepeatForever::create(ember::Sequence::create(
        {ember::DelayTime::create(kChimeReplaySeconds), ember::CallFunc::create([this] { furin(); })})));
    furin();
    return true;
}

void HomeLayer::takeWalls(ember::Node* root) {
    const ObjectParts found = partsOf(root);
    for (int wall = 0; wall < WALL_COUNT; ++wall) {
        ember::Widget* view = found.named(kWallNames[wall]);
        if (!view) continue;
        // Tested before the push, so it is true just for the first wall found. If the front wall
        // is missing, the right wall is the one shown.
        view->setVisible(views.empty());
        views.pushBack(view);
        // The array keeps the enum's index while views closes up over gaps: without a front wall,
        // the right wall is the first view but still walls[1].
        walls[static_cast<size_t>(wall)] = view;
    }
}

void HomeLayer::loadLayer() {
    loadFusuma();
    // The rules run anew on each redraw. Nodes are stored only when found, so no null check is
    // needed here.
    for (const auto& [node, shown] : shownPartNodes)
        node->setVisible(shown());
    // Always there and tappable; it only shows once the alarm has called the car.
    if (car) car->setOpacity(isComplate(Type::FIRE_HYDRANT_ALARM) ? kShown : 0);
    loadShelf();
    loadDolls();
    if (isComplate(Type::CONCENT)) fan();
}

void HomeLayer::setupFrontObjects() {
    setupWall(FRONT_WALL);
    setupShelf();
    if (!walls[FRONT_WALL]) return;
    const ObjectParts found = partsOf(walls[FRONT_WALL]);
    // Pushed without filtering, so that a chime's index stays its tag minus 1.
    for (int tag = 1; tag <= kChimeCount; ++tag)
        chimes.push_back(found.tagged<ember::Node>(tag));
}

void HomeLayer::setupRightObjects() {
    setupWall(RIGHT_WALL);
    if (!walls[RIGHT_WALL]) return;
    // The doll count comes from the colour list, so that doll "1" at index 0 pairs with the first
    // colour, and so on in loadDolls.
    const int count = static_cast<int>(FusumaKokeshi::DEFAULT_COLOR_TYPES.size());
    dolls = partsOf(walls[RIGHT_WALL]).numberedRange<ember::ImageView>(1, count);
}

void HomeLayer::setupBackObjects() {
    setupWall(BACK_WALL);
    if (!walls[BACK_WALL]) return;
    fanPicture = partsOf(walls[BACK_WALL]).named<ember::ImageView>(Name::FAN);
}

void HomeLayer::setupLeftObjects() {
    setupWall(LEFT_WALL);
    if (!walls[LEFT_WALL]) return;
    // Kept apart from the shown parts because loadLayer changes its opacity, not its visibility.
    // Its tap is bound through kOpeners in setupWall.
    car = partsOf(walls[LEFT_WALL]).named(Name::CAR);
}

void HomeLayer::setupWall(Wall wall) {
    if (!walls[wall]) return;  // logged when the walls were taken
    const ObjectParts found = partsOf(walls[wall]);
    // Rows of other walls are skipped because names recur: Name::CAT has a row for three walls,
    // each with its own rule, and a mix-up would apply the wrong one.
    for (const ShownPart& part : shownParts()) {
        if (part.wall != wall) continue;
        if (ember::Node* node = found.named<ember::Node>(part.name))
            shownPartNodes.emplace_back(node, part.shown);
    }
    for (const PanelPicture& panel : kPanelPictures) {
        if (panel.wall != wall) continue;
        if (auto* picture = found.named<ember::ImageView>(panel.name))
            panelPictures.emplace_back(picture, panel.group);
    }
    for (const Opener& opener : kOpeners) {
        if (opener.wall != wall) continue;
        // The function pointer is copied into the handler, and the room passes itself as the
        // parent of the close-up.
        setWidgetEvent(found.named(opener.name), [this, open = opener.open] { open(this); });
    }
}

void HomeLayer::setupShelf() {
    if (!walls[FRONT_WALL]) return;
    const ObjectParts found = partsOf(walls[FRONT_WALL]);
    const int slots = static_cast<int>(KokeshiShelf::DEFAULT_KOKESHI_SHELF.size());
    for (ember::Widget* slot : found.numberedRange(1, slots)) {
        // An empty entry holds the place of a missing slot. If slot "2" is absent, slot "3" still
        // lands at index 2 and reads counts[2] in loadShelf.
        if (!slot) {
            shelfPieces.emplace_back();
            continue;
        }
        shelfPieces.push_back(partsOf(slot).numberedRange<ember::Node>(1, kPiecesPerSlot));
    }
}

void HomeLayer::setWidgetEvent(ember::Widget* widget, std::function<void()> callback) {
    // fanPicture is read when the tap happens, not when it is bound: the front and right walls
    // bind their taps before setupBackObjects has found the picture. The stop comes after the
    // callback, so it also ends a turn that the callback itself started.
    BaseLayer::setWidgetEvent(widget, [this, callback = std::move(callback)](ember::Ref*) {
        callback();
        if (fanPicture) fanPicture->stopAllActions();
    });
}

void HomeLayer::loadFusuma() {
    auto* progress = ProgressManager::getInstance();
    for (const auto& [picture, group] : panelPictures)
        picture->loadTexture(progress->getFusumaFileName(group));
}

void HomeLayer::loadShelf() {
    // The solved condition takes precedence over the player's entry, so the answer is drawn
    // whatever currentKokeshiShelf holds.
    const auto& counts = isComplate(Type::KOKESHI_SHELF) ? KokeshiShelf::CORRECT_KOKESHI_SHELF
                                                         : KokeshiShelf::currentKokeshiShelf;
    const bool cleared = isComplate(Type::GAME_CLEAR);
    for (size_t slot = 0; slot < shelfPieces.size(); ++slot) {
        // A slot beyond the end of the list counts as empty instead of reading past it.
        const int count = slot < counts.size() ? counts[slot] : 0;
        for (size_t piece = 0; piece < shelfPieces[slot].size(); ++piece) {
            // With a count of 2, pieces 0 and 1 show and pieces 2 and 3 are hidden. After the
            // clear the count no longer matters.
            if (ember::Node* node = shelfPieces[slot][piece])
                node->setVisible(static_cast<int>(piece) < count || cleared);
        }
    }
}

void HomeLayer::loadDolls() {
    const auto& colours = isComplate(Type::FUSUMA_KOKESHI) ? FusumaKokeshi::CORRECT_COLOR_TYPES
                                                           : FusumaKokeshi::currentColorTypes;
    // Stops at the shorter of the two lists, so neither index can run over.
    for (size_t place = 0; place < dolls.size() && place < colours.size(); ++place) {
        if (dolls[place]) dolls[place]->loadTexture(getFileName(colours[place]));
    }
}

const char* HomeLayer::getFileName(FusumaKokeshi::ColorType colour) {
    using Color = FusumaKokeshi::ColorType;
    switch (colour) {
        case Color::BLUE:
            // The item check applies to the solved answer as well as to the current entry, because
            // loadDolls sends both through here.
            return hasUsed(ItemManager::KOKESHI) ? BLUE : CLEAR;
        case Color::GREEN:
            return GREEN;
        case Color::YELLOW:
            return YELLOW;
        case Color::PURPLE:
            return PURPLE;
        case Color::RED:
            return RED;
    }
    // Reached only by a value outside the five colours, which is drawn as the plain doll.
    return CLEAR;
}

// The room's chimes flash the answer as the wind-chime view does, without its sound.
void HomeLayer::furin() {
    FurinView::flash(chimes);
}

void HomeLayer::fan() {
    if (fanPicture) FanBlades::turn(*fanPicture, counter, FILENAME, FILENAME);
}

const std::vector<HomeLayer::ShownPart>& HomeLayer::shownParts() {
    // The incense lit at the opened altar moves the dog and the cat about the room.
    static constexpr auto incenseLit = [] {
        // Being static, the helper can be named inside the rules below without a capture. Rules
        // that captured something would no longer convert to the plain function pointer in
        // ShownPart.
        return hasUsed(ItemManager::MATCH) && isComplate(Type::ALTAR_VIEW);
    };
    // Built once, on the first call; setupWall copies the rule pointers out. The three CAT rows
    // work as one: the cat is on the back wall until INSENCE_STICKER_1 is held, then on the left
    // wall until the incense is lit, then on the front wall until the clear. A change to one row
    // must keep the others in step, or the cat shows twice or vanishes early.
    static const std::vector<ShownPart> parts{
        {LEFT_WALL, Name::BONUS,
         [] { return isComplate(Type::GAME_CLEAR) && !hasGot(ItemManager::BONUS_BOX_VIEW); }},
        {FRONT_WALL, Name::BONUS,
         [] { return isComplate(Type::GAME_CLEAR) && !hasGot(ItemManager::BONUS_KOKESHI_SHELF); }},
        {FRONT_WALL, Name::OBJ, [] { return incenseLit(); }},
        {FRONT_WALL, Name::OPEN, [] { return isComplate(Type::KOKESHI_SHELF); }},
        {FRONT_WALL, Name::ITEM,
         [] { return isComplate(Type::KOKESHI_SHELF) && !hasGot(ItemManager::KOKESHI); }},
        {RIGHT_WALL, Name::DOG, [] { return !incenseLit(); }},
        {LEFT_WALL, Name::OPEN, [] { return hasUsed(ItemManager::CUTTER); }},
        {FRONT_WALL, Name::CAT, [] { return incenseLit() && !isComplate(Type::GAME_CLEAR); }},
        {LEFT_WALL, Name::CAT, [] { return hasGot(ItemManager::INSENCE_STICKER_1) && !incenseLit(); }},
        {BACK_WALL, Name::CAT, [] { return !hasGot(ItemManager::INSENCE_STICKER_1); }},
        {LEFT_WALL, Name::BREAK, [] { return isComplate(Type::CYLINDER); }},
        {LEFT_WALL, Name::ITEM,
         [] { return isComplate(Type::CYLINDER) && !hasGot(ItemManager::INSENCE_STICKER_2); }},
        {LEFT_WALL, Name::HOBBY, [] { return !hasUsed(ItemManager::MISER); }},
        {LEFT_WALL, Name::OBJ, [] { return !incenseLit(); }},
        {FRONT_WALL, Name::WATERMELON, [] { return hasUsed(ItemManager::KNIFE); }},
        {BACK_WALL, Name::CONCENT, [] { return isComplate(Type::CONCENT); }},
        {BACK_WALL, Name::HAMMER, [] { return !hasGot(ItemManager::HAMMER); }},
        {BACK_WALL, Name::KNIFE, [] { return !hasGot(ItemManager::KNIFE); }},
        {LEFT_WALL, Name::LEFT, [] { return !hasGot(ItemManager::CASSETE_1); }},
        {LEFT_WALL, Name::RIGHT, [] { return !hasGot(ItemManager::CASSETE_2); }},
        {RIGHT_WALL, Name::MATCH, [] { return !hasGot(ItemManager::MATCH); }},
        {BACK_WALL, Name::OPEN, [] { return isComplate(Type::ALTAR_VIEW); }},
        {BACK_WALL, Name::BONUS,
         [] { return isComplate(Type::GAME_CLEAR) && !hasGot(ItemManager::BONUS_MINI_FUSUMA_VIEW); }},
    };
    return parts;
}

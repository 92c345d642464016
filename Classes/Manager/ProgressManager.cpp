/*
 * Tracks progress on top of the tables that CsvManager holds: conditions, items and hints are
 * looked up by id, and changes to them are written out with saveAll(). To pick a hint, getHint()
 * walks the hint table and passes over those that isObsolete() and markerHolds() rule out;
 * provideIncentive() then unlocks and shows the result. Panel states live apart in fusumaValues
 * and are not saved. init() fills both the condition list and the panel values, so it has to run
 * before either is used, which getInstance() sees to.
 */
#include "Manager/ProgressManager.h"

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Data/Condition.h"
#include "Data/CsvConstants.h"
#include "Data/Hint.h"
#include "Data/Item.h"
#include "Manager/CsvManager.h"
#include "Manager/SceneManager.h"
#include "Objects/AltarInput.h"
#include "Objects/ClockInput.h"
#include "Objects/DarumaInput.h"
#include "Objects/DoorInput.h"
#include "Objects/FusumaKokeshi.h"
#include "Objects/FusumaUchiwaInput.h"
#include "Objects/KokeshiShelf.h"
#include "Objects/TvScrew.h"
#include "Screens/HintViewLayer.h"
#include "Screens/Scene.h"
#include "ember/Log.h"

namespace {

using namespace CsvConstants;

ProgressManager* instance = nullptr;

constexpr int FIRST_CONDITION = 2001;
constexpr int GROUP_COUNT = 9;
constexpr int HINT_VIEW_DEPTH = 120;
// Item ids above this one are the bonus items that resetGingerBread() clears: 1100 keeps its flag,
// 1101 loses it.
constexpr int LAST_PUZZLE_ITEM = 1100;
constexpr int FIRST_CONDITION_ID = 2000;
constexpr int FIRST_HINT_ID = 3000;
const char* const UNSET = "0";

CsvData* table(const char* fileName) {
    return CsvManager::getInstance()->getCsvData(fileName);
}

// Writes "0" into these columns of every row, column after column within a row.
void clearColumns(const char* fileName, const std::vector<const char*>& columns) {
    CsvData* data = table(fileName);
    for (const auto& id : data->getIds()) {
        for (const char* column : columns)
            data->setValue(id, column, UNSET);
    }
}

}  // namespace

ProgressManager* ProgressManager::getInstance() {
    if (!instance) {
        instance = new ProgressManager();
        instance->init();
    }
    return instance;
}

void ProgressManager::destroyInstance() {
    if (instance) instance->release();
    instance = nullptr;
}

bool ProgressManager::init() {
    if (!Node::init()) return false;
    closeAllPanels();
    // Pushed in table order, because getCondition() finds a condition by its position and not by a
    // search.
    for (const auto& id : table(FileName::CONDITION)->getIds()) {
        conditions.pushBack(Condition::createWithId(id));
    }
    return true;
}

// The position follows from the id: 2005 is looked up at index 4. This works only while the rows
// of the table run from 2001 upwards without gaps, so the id found there is compared before it is
// trusted.
Condition* ProgressManager::getCondition(ConditionType type) {
    const int id = static_cast<int>(type);
    const std::string text = Vantor::Common::to_string(id);
    // Below the first id there is no place, and the subtraction could overflow.
    Condition* condition =
        id >= FIRST_CONDITION ? conditions.at(static_cast<std::size_t>(id - FIRST_CONDITION)) : nullptr;
    if (condition && condition->getId() == text) return condition;
    EMBER_ASSERT(false, "Condition.csv holds no row " + text + " at its place");
    // A handle made for a misplaced id is kept under that id, so asking again returns the same one
    // instead of building another.
    if (Condition* stray = strayConditions.at(text)) return stray;
    Condition* stray = Condition::createWithId(text);
    strayConditions.insert(text, stray);
    return stray;
}

void ProgressManager::complateCondition(ConditionType type) {
    getCondition(type)->complate();
    CsvManager::getInstance()->saveAll();
}

// The number range picks the table: 1005 is an item, 2005 a condition, 3005 a hint. The key
// matters for items alone, where anything other than IS_GET asks whether the item was used.
bool ProgressManager::markerHolds(const std::string& id, const std::string& key) {
    // A number that does not read counts as 0, an item id.
    const int number = Vantor::Common::stoi(id);
    const std::string row = Vantor::Common::to_string(number);
    if (number < FIRST_CONDITION_ID) {
        const Item* item = Item::createWithId(row);
        return key == Keys::Item::IS_GET ? item->isGet() : item->isUse();
    }
    if (number < FIRST_HINT_ID) return Condition::createWithId(row)->isComplate();
    return Hint::createWithId(row)->isOpen();
}

bool ProgressManager::isObsolete(const Hint& hint) {
    const auto ids = hint.getConditionIds();
    const auto keys = hint.getConditionKeys();
    // Ids and keys pair up by index, and one marker that holds is enough. A hint without ids is
    // never obsolete, so getHint() goes no further than such a row.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A key list shorter than the id list asks whether the item was used.
        if (markerHolds(ids[i], i < keys.size() ? keys[i] : std::string())) return true;
    }
    return false;
}

Hint* ProgressManager::getHint() {
    Hint* last = nullptr;
    for (const auto& id : table(FileName::HINT)->getIds()) {
        // Overwritten on each row, so when every hint is obsolete the loop ends with the final
        // row's hint as the answer.
        last = Hint::createWithId(id);
        if (last && !isObsolete(*last)) return last;
    }
    return last;
}

void ProgressManager::provideIncentive() {
    Hint* hint = getHint();
    if (!hint) {
        ember::log("ProgressManager: Hint.csv has no hint to unlock");
        return;
    }
    // The unlocking is saved even if showHint() finds no layer or cannot build the view, since it
    // reports neither back.
    hint->releaseHint();
    showHint(hint);
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::showHint(Hint* hint) {
    // A view that no layer holds would keep the hint-view flag raised until the frame ends.
    Vantor::Scene* layer = SceneManager::getInstance()->currentScene;
    if (!layer) {
        ember::log("ProgressManager: no scene layer to show hint %s on", hint->getId().c_str());
        return;
    }
    HintViewLayer* view = HintViewLayer::create(hint);
    if (!view) {
        ember::log("ProgressManager: the view of hint %s could not be built", hint->getId().c_str());
        return;
    }
    layer->addChild(view, HINT_VIEW_DEPTH);
}

void ProgressManager::resetAllData() {
    closeAllPanels();
    // These entries are static members of the input classes, so clearing the table columns below
    // would not touch them.
    resetLockEntries();
    clearColumns(FileName::HINT, {Keys::Hint::IS_OPEN});
    clearColumns(FileName::ITEM, {Keys::Item::IS_GET, Keys::Item::IS_USE});
    clearColumns(FileName::CONDITION, {Keys::Condition::IS_COMPLATE});
    CsvManager::getInstance()->saveAll();
    for (const char* fileName : {FileName::HINT, FileName::ITEM, FileName::CONDITION})
        table(fileName)->output();
}

void ProgressManager::resetLockEntries() {
    TvScrew::currentScrewFlgs = {true, true};
    KokeshiShelf::currentKokeshiShelf = KokeshiShelf::DEFAULT_KOKESHI_SHELF;
    ClockInput::currentAngles = ClockInput::DEFAULT_ANGLES;
    FusumaKokeshi::currentColorTypes = FusumaKokeshi::DEFAULT_COLOR_TYPES;
    DarumaInput::currentMacaroons = DarumaInput::defaultMacaroons;
    AltarInput::currentPasswords = AltarInput::DEFAULT_PASSWORDS;
    DoorInput::currentFileNames = DoorInput::DEFAULT_FILENAMES;
    FusumaUchiwaInput::currentAngles = FusumaUchiwaInput::DEFAULT_ANGLES;
}

void ProgressManager::resetGingerBread() {
    closeAllPanels();
    CsvData* items = table(FileName::ITEM);
    for (const auto& id : items->getIds()) {
        if (Vantor::Common::stoi(id) > LAST_PUZZLE_ITEM) items->setValue(id, Keys::Item::IS_GET, UNSET);
    }
    CsvManager::getInstance()->saveAll();
}

// Each group starts at its number times 100 with no bits set, so group 3 holds 300 at index 2.
// Clearing first keeps the list at nine entries however often this runs, and fusumaIndex() relies
// on that length.
void ProgressManager::closeAllPanels() {
    fusumaValues.clear();
    for (int type = 1; type <= GROUP_COUNT; ++type)
        fusumaValues.push_back(type * 100);
}

int ProgressManager::fusumaIndex(FusumaType type) {
    const int number = static_cast<int>(type);
    if (!EMBER_ASSERT(number >= 1 && number <= GROUP_COUNT,
                      "no sliding-panel group " + Vantor::Common::to_string(number))) {
        return -1;
    }
    return number - 1;
}

// Group 4 with bits 5 (panels 0 and 2 open) is stored as 405 at index 3. Bits from 0 to 99 keep
// the groups' values apart: 100 in group 4 would give 500, the value of group 5 with all panels
// closed, and so the same file name.
void ProgressManager::setFusumaValue(FusumaType type, int bits) {
    const int index = fusumaIndex(type);
    if (index >= 0) fusumaValues[index] = static_cast<int>(type) * 100 + bits;
}

int ProgressManager::getFusumaVlaue(FusumaType type) const {
    const int index = fusumaIndex(type);
    return index < 0 ? 0 : fusumaValues[index] - static_cast<int>(type) * 100;
}

bool ProgressManager::getFusumaFlg(FusumaType type, int bit) const {
    // Keeps the shift within the width of an int and off the sign bit. With bits 5, bit 2 gives 5
    // >> 2 = 1, so it is open, while bit 1 gives 2, whose lowest bit is 0.
    if (bit < 0 || bit >= 31) return false;
    return ((getFusumaVlaue(type) >> bit) & 1) == 1;
}

std::string ProgressManager::getFusumaFileName(FusumaType type) const {
    const int index = fusumaIndex(type);
    if (index < 0) return "";
    // The image name carries group and open panels together: a stored 405 gives "fusuma405.png",
    // so each combination in use needs an image of that name.
    const std::string name = "fusuma" + Vantor::Common::to_string(fusumaValues[index]) + ".png";
    ember::log("%s", name.c_str());
    return name;
}

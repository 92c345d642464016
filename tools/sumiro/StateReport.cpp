/*
 * Gathers a snapshot of the running game as one JSON object and turns such an object into text.
 * build() walks the kSections table and calls one small reader per row; the readers take their
 * values live from the game and engine, so nothing is cached between calls. A missing scene, item
 * bar or hint becomes null or an empty array rather than an error. toText() works on the JSON
 * alone, through textOf().
 */
#include "StateReport.h"

#include <cmath>

#include "BlockProbe.h"
#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Data/Condition.h"
#include "Data/CsvConstants.h"
#include "Data/Hint.h"
#include "Data/Item.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Objects/ObjectLayer.h"
#include "Screen.h"
#include "Screens/GameScene.h"
#include "Screens/ItemListLayer.h"
#include "Screens/Scene.h"
#include "TypeName.h"
#include "ember/Audio.h"
#include "ember/Button.h"
#include "ember/Stage.h"

namespace sumiro {

namespace {

Json sceneType() {
    return Screen::sceneTypeName();
}

Json sceneClass() {
    const Vantor::Scene* layer = Screen::sceneLayer();
    return layer ? Json(TypeName::of(*layer)) : Json(nullptr);
}

Json transition() {
    return ember::Stage::getInstance()->isTransitionRunning();
}

Json layerStack() {
    Json classes = Json::array();
    for (const ObjectLayer* layer : Screen::layerStack()) {
        classes.push_back(TypeName::of(*layer));
    }
    return classes;
}

const ItemListLayer* itemBar() {
    // Outside the game scene there is no bar, so heldItems() gives [] and selectedItem() null,
    // both of which read "none" in text.
    const GameScene* game = Screen::gameScene();
    return game ? game->getItemListLayer() : nullptr;
}

/// The items in the bar's slots, in slot order.
Json heldItems() {
    Json items = Json::array();
    if (const ItemListLayer* bar = itemBar()) {
        for (const ember::Button* slot : bar->getItemButtons()) {
            // Empty slots are skipped, so a position in the result is not a slot number: tags 3,
            // NONE, 5 give [3, 5].
            if (slot->getTag() != ItemManager::NONE) items.push_back(slot->getTag());
        }
    }
    return items;
}

Json selectedItem() {
    const ItemListLayer* bar = itemBar();
    return bar && bar->getCurrentItemType() != ItemManager::NONE
               ? Json(static_cast<int>(bar->getCurrentItemType()))
               : Json(nullptr);
}

Json blocked() {
    return BlockProbe::isBlocked();
}

/// The ids of a table's rows, in file order.
std::vector<std::string> idsOf(const char* fileName) {
    return CsvManager::getInstance()->getCsvData(fileName)->getIds();
}

/// The ids of the rows for which a test holds.
template <class Row>
Json idsWhere(const char* fileName, bool (*holds)(const Row&)) {
    // The test is a plain function pointer, so a lambda passed here cannot capture anything. Row
    // cannot be deduced from a lambda, hence callers name it. The ids stay strings.
    Json ids = Json::array();
    for (const std::string& id : idsOf(fileName)) {
        if (holds(*Row::createWithId(id))) ids.push_back(id);
    }
    return ids;
}

/// Item ids as numbers, as the item bar's and the selected item are.
Json asNumbers(const Json& ids) {
    Json numbers = Json::array();
    for (const Json& id : ids) {
        // Each id must be a JSON string, since get<std::string>() throws on other types; ["3",
        // "12"] becomes [3, 12].
        numbers.push_back(Vantor::Common::stoi(id.get<std::string>()));
    }
    return numbers;
}

Json itemsGot() {
    return asNumbers(
        idsWhere<Item>(CsvConstants::FileName::ITEM, [](const Item& item) { return item.isGet(); }));
}

Json itemsUsed() {
    return asNumbers(
        idsWhere<Item>(CsvConstants::FileName::ITEM, [](const Item& item) { return item.isUse(); }));
}

Json conditionsComplete() {
    Json ids = Json::array();
    for (const std::string& id : idsOf(CsvConstants::FileName::CONDITION)) {
        const auto type = static_cast<ProgressManager::ConditionType>(Vantor::Common::stoi(id));
        // Completion is asked of the progress manager's condition, not of a row created from the
        // id as in idsWhere().
        if (ProgressManager::getInstance()->getCondition(type)->isComplate()) ids.push_back(id);
    }
    return ids;
}

Json hintsOpen() {
    return idsWhere<Hint>(CsvConstants::FileName::HINT, [](const Hint& hint) { return hint.isOpen(); });
}

Json currentHint() {
    const Hint* hint = ProgressManager::getInstance()->getHint();
    return hint ? Json(hint->getId()) : Json(nullptr);
}

/// The sliding-panel value of each group, 1 to 9.
Json panels() {
    Json values = Json::array();
    // Groups count from 1 but the array from 0, so group 4 is found at index 3.
    for (int group = 1; group <= 9; ++group) {
        values.push_back(
            ProgressManager::getInstance()->getFusumaVlaue(static_cast<ProgressManager::FusumaType>(group)));
    }
    return values;
}

/// The music that plays now, with its volume, and the last effect played.
Json music() {
    const ember::Audio::State& now = ember::Audio::getInstance()->getState();
    Json heard = Json::object();
    heard["track"] = now.playing ? Json(now.music) : Json(nullptr);
    // Keeps three decimals, which hides float noise: 0.699999988 scales to 699.999988, rounds to
    // 700 and is reported as 0.7.
    heard["volume"] = std::round(static_cast<double>(now.musicVolume) * 1000) / 1000;
    for (const auto& call : ember::Audio::getInstance()->getCalls()) {
        // A later playEffect overwrites an earlier one, so the last remains; with none, the key is
        // absent rather than null.
        if (call.command == "playEffect") heard["last effect"] = call.file;
    }
    return heard;
}

/// The overlay flags that are raised, and isTouch.
Json flags() {
    const GameManager* manager = GameManager::getInstance();
    Json raised = Json::array();
    if (manager->isItemViewLayer()) raised.push_back("item view");
    if (manager->isMenuLayer()) raised.push_back("menu");
    if (manager->isHintViewLayer()) raised.push_back("hint view");
    if (GameManager::isTouch) raised.push_back("isTouch");
    return raised;
}

/// One section of the report.
struct Section {
    const char* key;
    Json (*value)();
};

// Row order is the order of the report, because Json keeps insertion order. Keys must be distinct,
// or a later row would overwrite an earlier value.
constexpr Section kSections[] = {
    {"scene", sceneType},       {"class", sceneClass},
    {"transition", transition}, {"layers", layerStack},
    {"blocked", blocked},       {"items", heldItems},
    {"selected", selectedItem}, {"got", itemsGot},
    {"used", itemsUsed},        {"conditions", conditionsComplete},
    {"hints open", hintsOpen},  {"hint", currentHint},
    {"panel bits", panels},     {"music", music},
    {"flags", flags},
};

std::string textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "yes" : "no";
    if (value.is_null()) return "none";
    // Numbers, and objects such as the music section, are printed as compact JSON; bad UTF-8 is
    // replaced instead of throwing.
    if (!value.is_array()) return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (value.empty()) return "none";
    std::string text;
    for (const Json& element : value) {
        // Elements follow the same rules by recursion: [3, 12] becomes "3, 12", and strings appear
        // without quotes.
        text += (text.empty() ? "" : ", ") + textOf(element);
    }
    return text;
}

}  // namespace

Json StateReport::build() {
    Json state = Json::object();
    for (const Section& section : kSections) {
        state[section.key] = section.value();
    }
    return state;
}

std::string StateReport::toText(const Json& state) {
    std::string text;
    for (const auto& [key, value] : state.items()) {
        text += key + ": " + textOf(value) + "\n";
    }
    return text;
}

}  // namespace sumiro

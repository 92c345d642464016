#include "StateReport.h"

#include "BlockProbe.h"
#include "Objects/ObjectLayer.h"
#include "Screen.h"
#include "Screens/Scene.h"
#include "TypeName.h"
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

Json blocked() {
    return BlockProbe::isBlocked();
}

/// One section of the report.
struct Section {
    const char* key;
    Json (*value)();
};

constexpr Section kSections[] = {
    {"scene", sceneType},   {"class", sceneClass}, {"transition", transition},
    {"layers", layerStack}, {"blocked", blocked},
};

std::string textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "yes" : "no";
    if (value.is_null()) return "none";
    if (!value.is_array()) return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (value.empty()) return "none";
    std::string text;
    for (const Json& element : value) {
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

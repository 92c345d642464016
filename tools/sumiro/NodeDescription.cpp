/*
 * Turns a node tree into JSON and that JSON into indented text, and answers single questions about
 * a node. describe() walks the visible nodes recursively and asks kindFor(), gameClassOf(),
 * textOf() and pictureOf() about each one. toText() works from the JSON alone, so it needs no live
 * nodes. Optional fields such as tag, text and children are left out when there is nothing to
 * show, and appendText() checks for them before reading. containsText() walks the engine's tree
 * itself under the same visibility rule.
 */
#include "NodeDescription.h"

#include <cstdio>

#include "NodeSearch.h"
#include "TypeName.h"
#include "ember/Button.h"
#include "ember/ColorLayer.h"
#include "ember/DrawNode.h"
#include "ember/ImageView.h"
#include "ember/Label.h"
#include "ember/Layer.h"
#include "ember/Menu.h"
#include "ember/MenuItemImage.h"
#include "ember/Node.h"
#include "ember/Particle.h"
#include "ember/Scene.h"
#include "ember/Slider.h"
#include "ember/Sprite.h"
#include "ember/TextWidget.h"
#include "ember/Widget.h"

namespace sumiro {

namespace {

// A dynamic_cast, so classes derived from T pass too, and the order of kKinds decides which kind
// wins.
template <class T>
bool is(const ember::Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

/// An engine class a node can be built on.
struct Kind {
    const char* name;
    const char* className;
    bool (*test)(const ember::Node*);
};
/// Most derived first; a node matching none is a plain "node".
constexpr Kind kKinds[] = {
    {"button", "ember::Button", is<ember::Button>},
    {"image", "ember::ImageView", is<ember::ImageView>},
    {"text", "ember::TextWidget", is<ember::TextWidget>},
    {"slider", "ember::Slider", is<ember::Slider>},
    {"widget", "ember::Widget", is<ember::Widget>},
    {"sprite", "ember::Sprite", is<ember::Sprite>},
    {"label", "ember::Label", is<ember::Label>},
    {"particle", "ember::Particle", is<ember::Particle>},
    {"drawnode", "ember::DrawNode", is<ember::DrawNode>},
    {"menuitem", "ember::MenuItemImage", is<ember::MenuItemImage>},
    {"menu", "ember::Menu", is<ember::Menu>},
    {"colorlayer", "ember::ColorLayer", is<ember::ColorLayer>},
    {"layer", "ember::Layer", is<ember::Layer>},
    {"scene", "ember::Scene", is<ember::Scene>},
};
// Its test is null and must not be called, which is why it stands outside kKinds and is returned
// only after the loop.
constexpr Kind kPlainNode = {"node", "ember::Node", nullptr};

const Kind& kindFor(const ember::Node* node) {
    for (const Kind& kind : kKinds) {
        if (kind.test(node)) return kind;
    }
    return kPlainNode;
}

/// Where a tap on the node lands, as min x, min y, max x, max y.
Json worldBox(const ember::Node* node) {
    const NodeSearch::WorldBox box = NodeSearch::worldBox(node);
    return {box.low.x, box.low.y, box.high.x, box.high.y};
}

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

std::string NodeDescription::number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string result(text);
    // Zeros are trimmed only behind a decimal point: 12.50 becomes 12.5, and 320.00 becomes
    // "320.", whose point goes next. Text without a point, such as inf, stays as it is.
    if (result.find('.') != std::string::npos) result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') result.pop_back();
    // A small negative such as -0.001 prints as -0.00 and is trimmed to -0, which is shown as 0.
    return result == "-0" ? "0" : result;
}

std::string NodeDescription::kindOf(const ember::Node* node) {
    return kindFor(node).name;
}

std::string NodeDescription::textOf(const ember::Node* node) {
    if (const auto* button = dynamic_cast<const ember::Button*>(node)) return button->getTitleText();
    if (const auto* text = dynamic_cast<const ember::TextWidget*>(node)) return text->getString();
    if (const auto* label = dynamic_cast<const ember::Label*>(node)) return label->getString();
    return "";
}

std::string NodeDescription::pictureOf(const ember::Node* node) {
    if (const auto* button = dynamic_cast<const ember::Button*>(node)) return button->getNormalFile();
    if (const auto* image = dynamic_cast<const ember::ImageView*>(node)) return image->getTextureFile();
    if (const auto* sprite = dynamic_cast<const ember::Sprite*>(node)) return sprite->getTextureFile();
    if (const auto* particle = dynamic_cast<const ember::Particle*>(node)) return particle->getFile();
    return "";
}

std::string NodeDescription::gameClassOf(const ember::Node* node) {
    // The node's actual type is compared with the class of the kind it matched, so className in
    // kKinds must be spelled just as TypeName::of() gives it; otherwise a plain engine node would
    // be shown as a game class.
    const std::string type = TypeName::of(*node);
    return type == kindFor(node).className ? "" : type;
}

Json NodeDescription::describe(const ember::Node* root) {
    // isVisible() is asked of one node at a time. Hidden ancestors are covered by the recursion,
    // which never goes below a node that gave null.
    if (!root || !root->isVisible()) return nullptr;
    Json node = Json::object();
    const Kind& kind = kindFor(root);
    node["kind"] = kind.name;
    if (const std::string type = gameClassOf(root); !type.empty()) node["class"] = type;
    node["name"] = root->getName();
    // A tag of -1 counts as no tag; 0 is a tag and is written.
    if (root->getTag() != -1) node["tag"] = root->getTag();
    if (const std::string text = textOf(root); !text.empty()) node["text"] = text;
    if (const std::string picture = pictureOf(root); !picture.empty()) node["picture"] = picture;
    node["pos"] = {root->getPositionX(), root->getPositionY()};
    node["size"] = {root->getContentSize().width, root->getContentSize().height};
    node["opacity"] = root->getDisplayedOpacity();
    node["touchable"] = NodeSearch::isTouchable(root);
    // Only a touchable node gets a box, so in the text form "world" appears just on lines that
    // start with '*'.
    if (node["touchable"]) node["world"] = worldBox(root);
    Json children = Json::array();
    for (const ember::Node* child : root->getChildren()) {
        if (Json description = describe(child); !description.is_null()) {
            children.push_back(std::move(description));
        }
    }
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

std::string NodeDescription::toText(const Json& tree) {
    std::string out;
    if (!tree.is_null()) appendText(tree, 0, out);
    return out;
}

// Writes a node's line before its children's, which gives parent-first order with two spaces for
// each level of depth.
void NodeDescription::appendText(const Json& node, int depth, std::string& out) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += node.value("touchable", false) ? "* " : "- ";
    line += node.value("kind", "");
    if (node.contains("class")) line += " " + node["class"].get<std::string>();
    if (const std::string name = node.value("name", ""); !name.empty()) line += " " + inQuotes(name);
    if (node.contains("tag")) line += " #" + std::to_string(node["tag"].get<int>());
    if (node.contains("text")) line += " text " + inQuotes(node["text"].get<std::string>());
    if (node.contains("picture")) line += " picture " + node["picture"].get<std::string>();
    // Position, size and opacity are read without a check because describe() writes them for each
    // node; a tree from elsewhere would have to hold them too.
    const Json& pos = node["pos"];
    line += " at (" + number(pos[0].get<double>()) + ", " + number(pos[1].get<double>()) + ")";
    const Json& size = node["size"];
    line += " size " + number(size[0].get<double>()) + "x" + number(size[1].get<double>());
    line += " opacity " + std::to_string(node["opacity"].get<int>());
    if (node.contains("world")) {
        const Json& box = node["world"];
        line += " world (" + number(box[0].get<double>()) + ", " + number(box[1].get<double>()) + ")-(" +
                number(box[2].get<double>()) + ", " + number(box[3].get<double>()) + ")";
    }
    out += line + '\n';
    if (!node.contains("children")) return;
    for (const Json& child : node["children"]) {
        appendText(child, depth + 1, out);
    }
}

bool NodeDescription::containsText(const ember::Node* root, std::string_view substring) {
    if (!root || !root->isVisible()) return false;
    // An empty substring is found in any text, even an empty one, so it matches as soon as root is
    // visible.
    if (textOf(root).find(substring) != std::string::npos) return true;
    for (const ember::Node* child : root->getChildren()) {
        if (containsText(child, substring)) return true;
    }
    return false;
}

}  // namespace sumiro

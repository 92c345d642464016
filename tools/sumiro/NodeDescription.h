#pragma once

#include <string>
#include <string_view>

#include "Reply.h"

namespace ember {
class Node;
}

namespace sumiro {

/// The visible node tree as `look` shows it, as JSON and as indented text, and the texts in it.
///
/// Each node: its kind (the engine class it is built on), the game's class when it has its own,
/// name, tag, text or button title, picture, position (parent space), size, displayed opacity,
/// and whether a tap would reach it. Hidden nodes are left out with their subtrees.
class NodeDescription {
public:
    /// The visible tree under root as JSON ({"kind", ..., "children": [...]}); null when root is hidden.
    static Json describe(const ember::Node* root);
    /// The tree as text, one node a line, indented by depth; touchable nodes start with '*'.
    static std::string toText(const Json& tree);
    /// Whether some visible node's text or title contains the substring.
    static bool containsText(const ember::Node* root, std::string_view substring);

    /// A coordinate as answers show it: at most two decimals, no trailing zeros (320, 0.5, 12.25).
    static std::string number(double value);
    /// The lower-case name of the engine class the node is built on ("button", "layer", ...).
    static std::string kindOf(const ember::Node* node);
    /// The game's own class of the node ("" when it is an engine class).
    static std::string gameClassOf(const ember::Node* node);
    /// The node's text or button title ("" for other kinds).
    static std::string textOf(const ember::Node* node);
    /// The node's picture name ("" for kinds without one).
    static std::string pictureOf(const ember::Node* node);

private:
    static void appendText(const Json& node, int depth, std::string& out);
};

}  // namespace sumiro

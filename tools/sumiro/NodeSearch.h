#pragma once

#include <string_view>

#include "ember/Types.h"

namespace ember {
class Node;
}

namespace sumiro {

/// Finds nodes by name or by path the way a finger meets them: front-most first, in the top
/// layer of the game scene's stack first, then in the rest of the running scene.
///
/// A path is names joined by "/": "footer/back" is a node named "back" whose parent is named
/// "footer".
class NodeSearch {
public:
    /// Which matches count.
    enum class Want { Any, Visible, Touchable };
    /// The lowest and the highest corner of a node's rectangle in world space.
    struct WorldBox {
        ember::Vec2 low;
        ember::Vec2 high;
    };

    /// The first match on screen, or nullptr.
    static ember::Node* find(std::string_view path, Want want);
    /// The first match in root's subtree (root included), front-most first, or nullptr.
    static ember::Node* findUnder(ember::Node* root, std::string_view path, Want want);

    /// Whether the node's name and its ancestors' names end with the path.
    static bool matchesPath(const ember::Node* node, std::string_view path);
    /// Whether the node passes the filter.
    static bool wanted(const ember::Node* node, Want want);
    /// A touch-enabled, enabled widget that is visible with all its ancestors.
    static bool isTouchable(const ember::Node* node);
    /// The node's rectangle (0, 0, w, h) in world space: where a tap lands.
    static WorldBox worldBox(const ember::Node* node);
    /// The centre of the worldBox.
    static ember::Vec2 worldCentre(const ember::Node* node);
};

}  // namespace sumiro

/*
 * Looks nodes up by comparing names along the parent chain with a path and by a filter for
 * visibility or touchability. find() and findUnder() both go through frontMost(), which hands the
 * two tests to the engine's own front-most walk. worldBox() and worldCentre() then give the place
 * for a touch on the node.
 */
#include "NodeSearch.h"

#include <algorithm>

#include "Objects/ObjectLayer.h"
#include "Screen.h"
#include "ember/Node.h"
#include "ember/Scene.h"
#include "ember/Widget.h"

namespace sumiro {

namespace {

/// The front-most match in root's subtree.
ember::Node* frontMost(ember::Node* root, std::string_view path, NodeSearch::Want want) {
    return root->findFrontMost([path, want](const ember::Node* node) {
        return NodeSearch::matchesPath(node, path) && NodeSearch::wanted(node, want);
    });
}

}  // namespace

ember::Node* NodeSearch::find(std::string_view path, Want want) {
    ember::Node* top = Screen::topLayer();
    if (ember::Node* found = top ? frontMost(top, path, want) : nullptr) return found;
    // The top layer holds no match, so walking it again within the scene changes nothing.
    ember::Node* scene = Screen::runningScene();
    return scene ? frontMost(scene, path, want) : nullptr;
}

ember::Node* NodeSearch::findUnder(ember::Node* root, std::string_view path, Want want) {
    return root ? frontMost(root, path, want) : nullptr;
}

bool NodeSearch::matchesPath(const ember::Node* node, std::string_view path) {
    const ember::Node* at = node;
    while (at) {
        // The path is used up from its end while at climbs: "footer/back" compares "back" with the
        // node, then "footer" with its parent. Ancestors above the first name are not looked at,
        // so a path need not start at the root.
        const std::size_t slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        // An empty part, as in "a//b", "/a" or an empty path, never matches, not even a node
        // without a name.
        if (name.empty() || at->getName() != name) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        at = at->getParent();
    }
    return false;
}

bool NodeSearch::wanted(const ember::Node* node, Want want) {
    switch (want) {
        case Want::Any:
            return true;
        case Want::Visible:
            return node->isVisibleInTree();
        case Want::Touchable:
            return isTouchable(node);
    }
    return false;
}

bool NodeSearch::isTouchable(const ember::Node* node) {
    const auto* widget = dynamic_cast<const ember::Widget*>(node);
    return widget && widget->isTouchEnabled() && widget->isEnabled() && widget->isVisibleInTree();
}

NodeSearch::WorldBox NodeSearch::worldBox(const ember::Node* node) {
    const ember::Size size = node->getContentSize();
    // With rotation or a negative scale any corner can be the extreme one, so all four are
    // converted and the box is drawn around them.
    const ember::Vec2 corners[] = {
        node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({size.width, 0}),
        node->convertToWorldSpace({0, size.height}), node->convertToWorldSpace({size.width, size.height})};
    ember::Vec2 low = corners[0];
    ember::Vec2 high = corners[0];
    for (const ember::Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low, high};
}

ember::Vec2 NodeSearch::worldCentre(const ember::Node* node) {
    const WorldBox box = worldBox(node);
    return (box.low + box.high) / 2;
}

}  // namespace sumiro

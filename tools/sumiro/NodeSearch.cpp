#include "NodeSearch.h"

#include <algorithm>
#include <vector>

#include "Objects/ObjectLayer.h"
#include "Screen.h"
#include "ember/Node.h"
#include "ember/Scene.h"
#include "ember/Widget.h"

namespace sumiro {

namespace {

/// What a search looks for, and the subtree it has searched already.
struct Query {
    std::string_view path;
    NodeSearch::Want want;
    const ember::Node* skip;
};

/// The first match in node's subtree in reverse draw order: the children drawn over the node
/// (last first), the node, then those drawn under it. One walk that stops at the first match.
ember::Node* firstFrontToBack(ember::Node* node, const Query& query) {
    if (node == query.skip) return nullptr;
    const std::vector<ember::Node*>& children = node->getChildren();
    // The node is drawn after the leading children with a negative order, as the engine draws.
    std::size_t under = 0;
    while (under < children.size() && children[under]->getLocalZOrder() < 0)
        ++under;
    for (std::size_t i = children.size(); i > under; --i) {
        if (ember::Node* found = firstFrontToBack(children[i - 1], query)) return found;
    }
    if (NodeSearch::matchesPath(node, query.path) && NodeSearch::wanted(node, query.want)) return node;
    for (std::size_t i = under; i > 0; --i) {
        if (ember::Node* found = firstFrontToBack(children[i - 1], query)) return found;
    }
    return nullptr;
}

}  // namespace

ember::Node* NodeSearch::find(std::string_view path, Want want) {
    ember::Node* top = Screen::topLayer();
    if (top) {
        if (ember::Node* found = firstFrontToBack(top, {path, want, nullptr})) return found;
    }
    ember::Node* scene = Screen::runningScene();
    return scene ? firstFrontToBack(scene, {path, want, top}) : nullptr;
}

ember::Node* NodeSearch::findUnder(ember::Node* root, std::string_view path, Want want) {
    return root ? firstFrontToBack(root, {path, want, nullptr}) : nullptr;
}

bool NodeSearch::matchesPath(const ember::Node* node, std::string_view path) {
    const ember::Node* at = node;
    while (at) {
        const std::size_t slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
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

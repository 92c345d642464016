#include "NodeSearch.h"

#include <algorithm>

#include "Objects/ObjectLayer.h"
#include "Screen.h"
#include "ember/Node.h"
#include "ember/Scene.h"
#include "ember/Widget.h"

namespace sumiro {

namespace {

bool isInside(const ember::Node* node, const ember::Node* root) {
    for (const ember::Node* at = node; at; at = at->getParent()) {
        if (at == root) return true;
    }
    return false;
}

ember::Node* firstMatch(const std::vector<ember::Node*>& nodes, std::string_view path,
                        NodeSearch::Want want) {
    for (ember::Node* node : nodes) {
        if (NodeSearch::matchesPath(node, path) && NodeSearch::wanted(node, want)) return node;
    }
    return nullptr;
}

}  // namespace

ember::Node* NodeSearch::find(std::string_view path, Want want) {
    return firstMatch(screenOrder(), path, want);
}

ember::Node* NodeSearch::findUnder(ember::Node* root, std::string_view path, Want want) {
    return root ? firstMatch(frontToBack(root), path, want) : nullptr;
}

std::vector<ember::Node*> NodeSearch::screenOrder() {
    ember::Node* top = Screen::topLayer();
    std::vector<ember::Node*> nodes = top ? frontToBack(top) : std::vector<ember::Node*>();
    if (ember::Node* scene = Screen::runningScene()) {
        const std::vector<ember::Node*> rest = frontToBack(scene, top);
        nodes.insert(nodes.end(), rest.begin(), rest.end());
    }
    return nodes;
}

std::vector<ember::Node*> NodeSearch::frontToBack(ember::Node* root, const ember::Node* skip) {
    std::vector<ember::Node*> nodes;
    root->visitInDrawOrder([&nodes, skip](ember::Node* node) {
        if (!skip || !isInside(node, skip)) nodes.push_back(node);
    });
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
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

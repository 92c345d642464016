/*
 * Shows the tree from a distance and stacks a Tree view on itself when it is tapped; loadLayer
 * redraws the miser from the item state and skips it if the part is missing.
 */
#include "Objects/TreeView.h"

#include "Data/ObjectConstants.h"
#include "Objects/Tree.h"
#include "ember/Create.h"
#include "ember/Widget.h"

TreeView* TreeView::create() {
    return ember::createWith<TreeView>();
}

bool TreeView::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    setWidgetEvent(parts().named(Name::TREE), [this] { addChild(Tree::create()); });
    miser = parts().named(Name::OBJ);
    return loadAndShow();
}

void TreeView::loadLayer() {
    if (miser) miser->setVisible(!hasGot(ItemManager::MISER));
}

void TreeView::update(float) {}

void TreeView::close() {}

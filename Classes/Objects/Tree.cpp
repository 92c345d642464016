/*
 * init keeps the miser's widget so that loadLayer can match its visibility to the item's got state
 * at each call, while a tap on the crown stacks a TreeEx on this view.
 */
#include "Objects/Tree.h"

#include "Data/ObjectConstants.h"
#include "Objects/TreeEx.h"
#include "ember/Create.h"
#include "ember/Widget.h"

Tree* Tree::create() {
    return ember::createWith<Tree>();
}

bool Tree::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    miser = parts().named(Name::OBJ);
    setWidgetEvent(parts().named(Name::TREE), [this] { addChild(TreeEx::create()); });
    return loadAndShow();
}

void Tree::loadLayer() {
    if (miser) miser->setVisible(!hasGot(ItemManager::MISER));
}

void Tree::update(float) {}

void Tree::close() {}

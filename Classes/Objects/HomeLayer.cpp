#include "Objects/HomeLayer.h"

#include "Data/ObjectConstants.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/Widget.h"

namespace {
// Four walls side by side; the room turns them into view one at a time.
const ember::Rect kRoomRect(0, 0, 2560, 736);
}  // namespace

HomeLayer* HomeLayer::create() {
    return ember::createWith<HomeLayer>();
}

bool HomeLayer::init() {
    // The push onto the stack finds no game scene yet: the game scene pushes the room itself.
    if (!ObjectLayer::initWithRect(kRoomRect)) return false;
    ember::Node* root = ember::SceneReader::load(LAYER_NAME);
    if (!root) return true;  // the reader has logged the file
    addChild(root);
    namespace Name = ObjectConstants::ObjectName;
    for (const char* wall : {Name::FRONT, Name::RIGHT, Name::BACK, Name::LEFT}) {
        auto* view = root->getChildByName<ember::Widget>(wall);
        if (!view) {
            ember::log("HomeLayer: %s has no wall \"%s\"", LAYER_NAME, wall);
            continue;
        }
        view->setVisible(views.empty());
        views.pushBack(view);
    }
    loadLayer();
    return true;
}

/*
 * Sends a made-up touch at the screen centre through the game's dispatcher and reports whether it
 * got as far as a temporary listener just under the blockers.
 */
#include "BlockProbe.h"

#include <cmath>

#include "Manager/GameManager.h"
#include "Screen.h"
#include "ember/Dispatcher.h"
#include "ember/Node.h"
#include "ember/RefPtr.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/TouchListener.h"

namespace sumiro {

bool BlockProbe::isBlocked() {
    ember::Scene* scene = Screen::runningScene();
    auto* stage = ember::Stage::getInstance();
    ember::Dispatcher* dispatcher = stage->getDispatcher();
    if (!scene) return false;

    const ember::RefPtr<ember::Node> probe(ember::Node::create());
    // The nearest float towards zero, so no other depth fits between the probe and the blockers.
    probe->setGlobalZOrder(std::nextafter(GameManager::BLOCKER_DEPTH, 0.0f));
    bool reached = false;
    const ember::RefPtr<ember::TouchListener> listener(ember::TouchListener::create());
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&reached](ember::Touch*) { return reached = true; };

    scene->addChild(probe.get());
    dispatcher->addListener(listener.get(), probe.get());
    const ember::Size screen = stage->getWinSize();
    dispatcher->touchBegan(ember::Vec2(screen.width / 2, screen.height / 2));
    dispatcher->dropTouch();
    // The callback holds a reference to a local variable, so the listener has to be gone before
    // this function returns.
    dispatcher->removeListener(listener.get());
    probe->removeFromParent();
    return !reached;
}

}  // namespace sumiro

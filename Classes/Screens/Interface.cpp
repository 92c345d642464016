#include "Screens/Interface.h"

#include "Screens/Scene.h"
#include "ember/Create.h"
#include "ember/Dispatcher.h"
#include "ember/Stage.h"
#include "ember/Touch.h"
#include "ember/TouchListener.h"

Interface* Interface::create() {
    return ember::createWith<Interface>();
}

Interface::~Interface() {
    ember::Stage::getInstance()->getDispatcher()->removeListener(listener);
}

bool Interface::init() {
    if (!ember::Node::init()) return false;
    scene = nullptr;
    listener = ember::TouchListener::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](ember::Touch* t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](ember::Touch* t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](ember::Touch* t) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](ember::Touch* t) { onTouchCancelled(t); };
    ember::Stage::getInstance()->getDispatcher()->addListener(listener, this);
    return true;
}

bool Interface::onTouchBegan(ember::Touch* touch) {
    if (!scene) return false;
    scene->touch(touch->getLocation());
    return true;
}

void Interface::onTouchMoved(ember::Touch* touch) {
    if (scene) scene->touchMoved(touch->getLocation());
}

void Interface::onTouchEnded(ember::Touch* touch) {
    if (scene) scene->touchEnded(touch->getLocation());
}

void Interface::onTouchCancelled(ember::Touch*) {}

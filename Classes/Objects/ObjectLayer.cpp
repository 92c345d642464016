#include "Objects/ObjectLayer.h"

#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Screens/GameScene.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {
constexpr float kTurnSeconds = 0.2f;
// Far below any settle threshold, so a closing lock cannot accept its entry again.
constexpr float kClosedCounter = -1000;
}  // namespace

ObjectLayer* ObjectLayer::create(const ember::Rect& rect) {
    return ember::createWithInit<ObjectLayer>(&ObjectLayer::initWithRect, rect);
}

bool ObjectLayer::initWithRect(const ember::Rect& rect) {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    setPosition(rect.origin);
    setContentSize(rect.size);
    // The room is built before the game scene becomes current; the game scene pushes it itself.
    if (auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene))
        game->addObjectLayer(this);
    GameManager::getInstance()->beginIgnoringInteractionEvents(duration);
    GameManager::isTouch = true;
    runAction(ember::Sequence::create({ember::DelayTime::create(duration), ember::CallFunc::create([] {
                                           GameManager::isTouch = false;
                                           AdManager::getInstance()->showPanelView();
                                       })}));
    return true;
}

void ObjectLayer::show() {
    ember::Widget* view = currentView();
    if (!view) return;
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents();
    view->setOpacity(0);
    view->runAction(ember::Sequence::create(
        {ember::FadeIn::create(duration),
         ember::CallFunc::create([manager] { manager->endIgnoringInteractionEvents(); })}));
}

void ObjectLayer::switchThePoint(Direction direction) {
    if (views.size() < 2) return;  // nowhere to turn
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents();
    const float width = ember::Stage::getInstance()->getWinSize().width;
    const bool left = direction == Direction::LEFT;
    const ember::Vec2 step(left ? width : -width, 0);
    const int count = static_cast<int>(views.size());
    const int next = (currentIndex + (left ? count - 1 : 1)) % count;

    ember::Widget* incoming = views.at(static_cast<size_t>(next));
    incoming->setVisible(true);
    incoming->setPositionX(left ? -width : width);  // waits beside the screen on the side it comes from
    incoming->runAction(ember::MoveBy::create(kTurnSeconds, step));
    currentView()->runAction(ember::Sequence::create(
        {ember::MoveBy::create(kTurnSeconds, step), ember::CallFunc::create([this, manager] {
             manager->endIgnoringInteractionEvents();
             showCurrentViewOnly();
         })}));
    currentIndex = next;
}

void ObjectLayer::loadLayer() {}

void ObjectLayer::close(std::function<void()> done) {
    counter = kClosedCounter;
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents();
    runAction(ember::FadeOut::create(duration));
    ember::Node* view = currentView();
    if (!view) view = this;  // a layer without views still closes
    // done may destroy this layer, so the call touches nothing of it afterwards.
    view->runAction(
        ember::Sequence::create({ember::FadeOut::create(duration), ember::CallFunc::create([manager, done] {
                                     if (done) done();
                                     manager->endIgnoringInteractionEvents();
                                 })}));
}

ember::Widget* ObjectLayer::currentView() const {
    return views.at(static_cast<size_t>(currentIndex));
}

void ObjectLayer::showCurrentViewOnly() {
    for (size_t i = 0; i < views.size(); ++i)
        views.at(i)->setVisible(static_cast<int>(i) == currentIndex);
}

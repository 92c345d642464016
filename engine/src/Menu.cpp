/*
 * Turns touches on a layer into presses of its item children. init() registers a swallowing
 * listener whose callbacks lead to the touch methods. A touch that begins on an item is claimed;
 * moving it changes the selection, and lifting it activates the item selected at that moment.
 */
#include "ember/Menu.h"

#include "ember/Create.h"
#include "ember/MenuItemImage.h"
#include "ember/Stage.h"
#include "ember/Touch.h"
#include "ember/TouchListener.h"

namespace ember {

Menu::~Menu() {
    // The callbacks hold a bare this, so the listener must leave the dispatcher before the menu is
    // gone.
    if (listener_) Stage::getInstance()->getDispatcher()->removeListener(listener_.get());
}

Menu* Menu::create() {
    return createWith<Menu>();
}

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
    Menu* menu = create();
    if (!menu) return nullptr;
    for (MenuItemImage* item : items)
        menu->addChild(item);
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    Stage::getInstance()->getDispatcher()->addListener(listener_.get(), this);
    return true;
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    const auto& children = getChildren();
    // Children are kept back to front, so walking backwards lets the topmost of overlapping items
    // win.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->isEnabled() && item->isVisibleInTree() && item->hitTest(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItemImage* item) {
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (item) item->setSelected(true);
}

bool Menu::onTouchBegan(Touch* touch) {
    MenuItemImage* item = itemAt(touch->getLocation());
    select(item);
    // False when no item was hit, so the menu does not claim touches beside its items.
    return item != nullptr;
}

void Menu::onTouchMoved(Touch* touch) {
    select(itemAt(touch->getLocation()));
}

void Menu::onTouchEnded(Touch* touch) {
    // Taken before select() clears the selection, and held through the callback that activate()
    // runs.
    RefPtr<MenuItemImage> held = selected_;
    select(nullptr);
    // Looked up again, so an item disabled, hidden or moved away since the last touch event is not
    // activated.
    if (held && itemAt(touch->getLocation()) == held.get()) held->activate();
}

void Menu::onTouchCancelled(Touch*) {
    select(nullptr);
}

}  // namespace ember

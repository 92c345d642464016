/*
 * Holds the callbacks for a touch; a listener counts as available once onTouchBegan is set, the
 * other three being optional.
 */
#include "ember/TouchListener.h"

#include "ember/Create.h"

namespace ember {

TouchListener* TouchListener::create() {
    return createWith<TouchListener>();
}

bool TouchListener::init() {
    return true;
}

bool TouchListener::checkAvailable() const {
    return static_cast<bool>(onTouchBegan);
}

TouchListener* TouchListener::clone() const {
    // A separate object, so setting a callback or flag on one listener later leaves the other
    // alone.
    TouchListener* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->swallow_ = swallow_;
    copy->enabled_ = enabled_;
    return copy;
}

}  // namespace ember

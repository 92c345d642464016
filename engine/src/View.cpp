/*
 * Builds autoreleased views and stores the design size and policy, with a flag marking that they
 * were set.
 */
#include "ember/View.h"

namespace ember {

View* View::create(const std::string& name, Rect frame, float zoom) {
    auto* view = new View(name, frame, zoom);
    view->autorelease();
    return view;
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    design_ = Size(width, height);
    policy_ = policy;
    hasDesign_ = true;
}

}  // namespace ember

/*
 * Turns the horizontal position of a held touch into a whole percent from 0 to 100, both when the
 * touch lands and while it moves, before passing the touch on to Widget.
 */
#include "ember/Slider.h"

#include <algorithm>
#include <cmath>

#include "ember/Create.h"
#include "ember/Touch.h"

namespace ember {

Slider* Slider::create() {
    return createWith<Slider>();
}

bool Slider::init() {
    return Widget::init();
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string&, const std::string&) {
    ballFile_ = normal;
}

void Slider::followTouch(Touch* touch) {
    float width = getContentSize().width;
    if (width <= 0) return;
    float x = convertToNodeSpace(touch->getLocation()).x;
    // At width 200, x = 51 gives 25.5 and rounds to 26; x = -10 gives -5, which setPercent clamps
    // to 0.
    setPercent(static_cast<int>(std::lround(100.0 * x / width)));
}

bool Slider::onWidgetTouchBegan(Touch* touch) {
    if (!canTakeTouchAt(touch->getLocation())) return false;
    followTouch(touch);
    return Widget::onWidgetTouchBegan(touch);
}

void Slider::onWidgetTouchMoved(Touch* touch) {
    if (holdsTouch()) followTouch(touch);
    Widget::onWidgetTouchMoved(touch);
}

}  // namespace ember

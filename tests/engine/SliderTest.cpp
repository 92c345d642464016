/*
 * Checks that a slider keeps its percent within 0 to 100, and that a touch moved along it sets the
 * percent and still reports the usual touch events.
 */
#include "EngineFixture.h"
#include "ember/Slider.h"

using namespace ember;

namespace {

using SliderTest = EngineFixture;

TEST_F(SliderTest, PercentIsClampedAndFollowsTheTouch) {
    Slider* s = Slider::create();
    s->setPercent(150);
    EXPECT_EQ(s->getPercent(), 100);
    s->setPercent(-3);
    EXPECT_EQ(s->getPercent(), 0);

    s->setContentSize(Size(200, 20));
    s->setAnchorPoint(Vec2::ZERO);
    s->setPosition(100, 100);
    s->setTouchEnabled(true);
    std::vector<Widget::TouchEventType> events;
    s->addTouchEventListener([&](Ref*, Widget::TouchEventType t) { events.push_back(t); });
    scene->addChild(s);
    stage()->touchBegan(Vec2(150, 110));
    EXPECT_EQ(s->getPercent(), 25);
    stage()->touchMoved(Vec2(401, 110));  // beyond the end: clamped
    EXPECT_EQ(s->getPercent(), 100);
    stage()->touchMoved(Vec2(233, 110));
    // The zero anchor puts the left end at x 100 and the width is 200, so x 233 gives (233 - 100)
    // / 200 = 66.5 percent, which must come out as 67.
    EXPECT_EQ(s->getPercent(), 67);
    stage()->touchEnded(Vec2(233, 110));
    using T = Widget::TouchEventType;
    EXPECT_EQ(events, (std::vector<T>{T::BEGAN, T::MOVED, T::MOVED, T::ENDED}));
}

}  // namespace

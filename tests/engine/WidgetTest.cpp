/*
 * Sends touches through the stage to widgets and checks which widget is asked, which events its
 * callback gets and what may change in the middle of a touch. addWidget makes a 100 x 100 widget
 * that records its events in a vector, which the tests compare with an expected list. A widget has
 * a single callback, so a test that sets its own takes that widget out of the recording. The last
 * test covers the texts and pictures of other widget kinds instead of touches.
 */
#include "EngineFixture.h"
#include "ember/Button.h"
#include "ember/ImageView.h"
#include "ember/TextWidget.h"
#include "ember/Touch.h"
#include "ember/TouchListener.h"
#include "ember/Widget.h"

using namespace ember;
using Type = Widget::TouchEventType;

namespace {

class WidgetTest : public EngineFixture {
protected:
    // A 100 x 100 touchable widget whose lower-left corner is at (100, 100).
    Widget* addWidget(Node* parent = nullptr) {
        Widget* w = Widget::create();
        w->setContentSize(Size(100, 100));
        // The position is that of the widget's centre, so 150 with a size of 100 gives the span
        // 100 to 200 on both axes.
        w->setPosition(150, 150);
        w->setTouchEnabled(true);
        w->addTouchEventListener([this](Ref*, Type t) { events.push_back(t); });
        (parent ? parent : scene)->addChild(w);
        return w;
    }

    std::vector<Type> events;
};

// One touch call of a gesture. The point is ignored for CANCEL, because touchCancelled takes none.
struct Step {
    enum Kind { BEGIN, MOVE, END, CANCEL } kind;
    Vec2 at;
};

struct GestureCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<Type> expected;
};

class Gestures : public WidgetTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(Gestures, ReportBeganMovedEndedOrCancelled) {
    addWidget();
    for (const Step& s : GetParam().steps) {
        switch (s.kind) {
            case Step::BEGIN:
                stage()->touchBegan(s.at);
                break;
            case Step::MOVE:
                stage()->touchMoved(s.at);
                break;
            case Step::END:
                stage()->touchEnded(s.at);
                break;
            case Step::CANCEL:
                stage()->touchCancelled();
                break;
        }
    }
    EXPECT_EQ(events, GetParam().expected) << GetParam().name;
}

const Vec2 IN{150, 150};
const Vec2 EDGE{200, 100};  // edges count as inside
const Vec2 OUT{300, 300};

// The place of the release alone decides between ended and cancelled, so leaving the widget and
// coming back costs nothing. A touch that begins outside is not claimed, and even a release inside
// then reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Gestures,
    ::testing::Values(
        GestureCase{"tap", {{Step::BEGIN, IN}, {Step::END, IN}}, {Type::BEGAN, Type::ENDED}},
        GestureCase{"tap on the edge", {{Step::BEGIN, EDGE}, {Step::END, EDGE}}, {Type::BEGAN, Type::ENDED}},
        GestureCase{"released outside", {{Step::BEGIN, IN}, {Step::END, OUT}}, {Type::BEGAN, Type::CANCELED}},
        GestureCase{"out and back",
                    {{Step::BEGIN, IN}, {Step::MOVE, OUT}, {Step::MOVE, IN}, {Step::END, IN}},
                    {Type::BEGAN, Type::MOVED, Type::MOVED, Type::ENDED}},
        GestureCase{"system cancel", {{Step::BEGIN, IN}, {Step::CANCEL, IN}}, {Type::BEGAN, Type::CANCELED}},
        GestureCase{"begins outside", {{Step::BEGIN, OUT}, {Step::END, IN}}, {}}));

// The second tap fails on an ancestor: w is itself enabled and visible, but wall is hidden. The
// list must still be empty after both taps.
TEST_F(WidgetTest, TakesTouchesOnlyWhenEnabledAndVisibleUpTheTree) {
    Node* wall = Node::create();
    scene->addChild(wall);
    Widget* w = addWidget(wall);
    w->setTouchEnabled(false);
    stage()->tap(IN);
    w->setTouchEnabled(true);
    wall->setVisible(false);
    stage()->tap(IN);
    EXPECT_TRUE(events.empty());
    wall->setVisible(true);
    w->setOpacity(0);  // opacity does not matter
    stage()->tap(IN);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

// As the later sibling at the same place, above would swallow the tap if its touch switch were on.
TEST_F(WidgetTest, AnUntouchableWidgetLetsTheTouchThrough) {
    Widget* below = addWidget();
    Widget* above = addWidget();
    above->setTouchEnabled(false);
    bool belowHit = false;
    below->addTouchEventListener([&](Ref*, Type t) { belowHit = belowHit || t == Type::ENDED; });
    stage()->tap(IN);
    EXPECT_TRUE(belowHit);
}

// The first widget's recording callback is replaced, so the two recorded events are the began and
// ended of the later widget alone.
TEST_F(WidgetTest, TheLaterSiblingIsAskedFirstAndSwallows) {
    Widget* below = addWidget();
    int belowEvents = 0;
    below->addTouchEventListener([&](Ref*, Type) { ++belowEvents; });
    addWidget();
    stage()->tap(IN);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(belowEvents, 0);
}

// Having claimed the touch is not enough to get the rest of it. The widget gets no closing cancel
// either, so code that tidies up on ended or cancelled can't count on one here.
TEST_F(WidgetTest, SwitchingTouchOffMidTouchStopsFurtherEvents) {
    Widget* w = addWidget();
    stage()->touchBegan(IN);
    w->setTouchEnabled(false);
    stage()->touchMoved(IN);
    stage()->touchEnded(IN);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN}));
}

// Visibility matters when a touch begins but not afterwards: the hidden widget still gets ended,
// because the release lies inside its rectangle.
TEST_F(WidgetTest, HidingMidTouchStillEndsGeometrically) {
    Widget* w = addWidget();
    stage()->touchBegan(IN);
    w->setVisible(false);
    stage()->touchEnded(IN);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(WidgetTest, MovedRecomputesOverFromTheCurrentGeometry) {
    Widget* w = addWidget();
    stage()->touchBegan(IN);
    // The widget now covers x 950 to 1050, so the finger at 150 is outside although it has not
    // moved. The next move turns the highlight off and the release reports a cancel.
    w->setPositionX(1000);  // the panel slid away under the finger
    stage()->touchMoved(IN);
    EXPECT_FALSE(w->isHighlighted());
    stage()->touchEnded(IN);
    EXPECT_EQ(events.back(), Type::CANCELED);
}

TEST_F(WidgetTest, HitTestWorksUnderAMirroredParent) {
    Node* screw = Node::create();
    screw->setScaleX(-1);
    screw->setPosition(400, 0);
    scene->addChild(screw);
    Widget* w = addWidget(screw);  // now covers x 200..300 in world space
    // World x is 400 minus the local x: 250 maps to 150, inside the span of 100 to 200, while 190
    // maps to 210 and misses. The tap at 290 maps to 110.
    EXPECT_TRUE(w->hitTest(Vec2(250, 150)));
    EXPECT_FALSE(w->hitTest(Vec2(190, 150)));
    stage()->tap(Vec2(290, 120));
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(WidgetTest, ATurnedWidgetTakesTouchesOnItsEdges) {
    Widget* w = addWidget();
    // The sine and cosine of this angle are not exact in floating point, so a turned corner can
    // land a hair outside the rectangle. The hit test has to forgive that much and still refuse a
    // point 0.01 beyond the edge.
    w->setRotation(270);  // about its centre: still x 100..200, y 100..200
    for (Vec2 corner : {Vec2(100, 100), Vec2(200, 100), Vec2(100, 200), Vec2(200, 200)})
        EXPECT_TRUE(w->hitTest(corner)) << corner.x << ", " << corner.y;
    EXPECT_FALSE(w->hitTest(Vec2(200.01f, 150)));
}

TEST_F(WidgetTest, SettingTheCallbackAgainReplacesItEvenFromInsideIt) {
    Widget* w = addWidget();
    int second = 0;
    // This function is replaced while it is still running, so the widget has to keep the old one
    // alive until it returns.
    w->addTouchEventListener([&](Ref* sender, Type t) {
        if (t == Type::BEGAN)
            static_cast<Widget*>(sender)->addTouchEventListener([&](Ref*, Type) { ++second; });
    });
    stage()->tap(IN);
    EXPECT_EQ(second, 1);  // the ended went to the new one
}

// The widget leaves the tree while its own ended event is being handled, so the rest of the tap
// must not rely on it still having a parent.
TEST_F(WidgetTest, ACallbackMayRemoveItsWidget) {
    Widget* w = addWidget();
    w->addTouchEventListener([](Ref* sender, Type t) {
        if (t == Type::ENDED) static_cast<Node*>(sender)->removeFromParent();
    });
    stage()->tap(IN);
    EXPECT_TRUE(scene->getChildren().empty());
}

// The global order beats the order among siblings: the forwarder lies below the widget at local
// order -5, yet 255 puts it first. Returning true claims the touch without swallowing it, so the
// widget is still asked.
TEST_F(WidgetTest, TheSceneForwarderSeesATouchBeforeTheWidgetTakesIt) {
    Widget* w = addWidget();
    Node* forwarder = Node::create();
    forwarder->setGlobalZOrder(255);
    scene->addChild(forwarder, -5);
    std::string order;
    auto* l = TouchListener::create();
    l->onTouchBegan = [&](Touch*) {
        order += "f";
        return true;
    };
    stage()->getDispatcher()->addListener(l, forwarder);
    w->addTouchEventListener([&](Ref*, Type t) {
        if (t == Type::BEGAN) order += "w";
    });
    stage()->tap(IN);
    EXPECT_EQ(order, "fw");
}

TEST_F(WidgetTest, KindsKeepTheirTextAndPictureNames) {
    Button* b = Button::create();
    b->setTitleText("好");
    EXPECT_EQ(b->getTitleText(), "好");
    // A new button takes no touches until it is switched on.
    EXPECT_FALSE(b->isTouchEnabled());
    ImageView* slot = ImageView::create();
    slot->loadTexture("senkou_close.jpg");
    slot->loadTexture("");  // the empty name keeps the picture
    EXPECT_EQ(slot->getTextureFile(), "senkou_close.jpg");
    // The Chinese line is the wider one with 2 x 30 = 60, and two lines of 36 make 72.
    TextWidget* text = TextWidget::create("ab\n中文", "", 30);
    EXPECT_EQ(text->getContentSize(), Size(60, 72));
}

}  // namespace

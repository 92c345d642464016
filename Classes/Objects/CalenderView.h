#pragma once

#include <functional>

#include "Objects/ObjectLayer.h"
#include "Objects/SlidingPanels.h"
#include "ember/Widget.h"

/// The calendar corner of the left wall: the calendar (opens Calender), the cylinder (opens
/// Cylinder), two locks (FurinInput and HyottokoInput) and a pair of sliding panels with a
/// cassette behind each. Each lock unlocks one panel; back from the solved lock that panel slides
/// open and the other shuts, and from then on the unlocked panels open and close on tap. A
/// cassette can be taken only while its own panel alone is open.
class CalenderView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CalenderView.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static CalenderView* create();
    /// Finds the parts, binds their taps and places the panels as they were left; a file missing
    /// a panel, a cassette or a lock leaves the panels inert.
    bool init() override;
    /// Plays the reward of a lock solved since the last redraw, then shows the cylinder's state
    /// and the locks not yet solved.
    void loadLayer() override;
    /// Closes as every close-up does.
    void close(std::function<void()> done) override;
    /// Does nothing: this view never ends by itself.
    void close();
    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;
    /// The reward: the given panel slides open and the other shut, and the cassette behind the
    /// open one can be taken.
    void openFusuma(ember::Widget* panel);
    /// Called before each reward; nothing to do, as the reward shuts the other panel itself.
    void closeFusuma();

private:
    /// Whether the file had every part the panels need.
    bool hasParts() const { return hyottokoPanel && furinPanel && game1 && game2 && input1 && input2; }
    /// Places a panel (tag 1 or 2 in the scene file) from the stored state and lets it follow its
    /// own touches.
    void setupDrawer(ember::Widget* panel);
    /// A locked panel rattles while pressed; an unlocked one slides on release.
    void touchDrawer(ember::Widget* panel, ProgressManager::ConditionType unlock,
                     ember::Widget::TouchEventType type);
    /// Stores which panels are open (panel group 8).
    void setFlgs();
    /// The second lock and the cassettes take touches as the open bits allow: the lock only with
    /// both panels shut, a cassette only with its own panel alone open and while not taken.
    void setReachable(int bits);

    ember::Widget* calender = nullptr;
    ember::Widget* incense = nullptr;
    ember::Widget* broken = nullptr;
    ember::Widget* cylinder = nullptr;
    ember::Widget* game1 = nullptr;
    ember::Widget* game2 = nullptr;
    ember::Widget* input1 = nullptr;
    ember::Widget* input2 = nullptr;
    ember::Widget* hyottokoPanel = nullptr;  // tag 1, bit 0: opens left, hides "game2"
    ember::Widget* furinPanel = nullptr;     // tag 2, bit 1: opens right, hides "game1"
    SlidingPanels drawers{ProgressManager::FusumaType::CALENDER};
};

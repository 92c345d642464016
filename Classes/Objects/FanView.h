#pragma once

#include <vector>

#include "Objects/FanBlades.h"
#include "Objects/ObjectLayer.h"
#include "Objects/SlidingPanels.h"

namespace ember {
class ImageView;
class Widget;
}  // namespace ember

/// The fan corner of the back wall: the fan (Fan), a hand fan, the socket (Concent) and a chest
/// of two drawers, each locked by a mini-game of the game machine: drawer 1 by the drum game
/// (2004), drawer 2 by the noodle game (2003). The hammer can be taken while drawer 1 alone is
/// open, the knife while drawer 2 alone is. With the power on (2026) the fan turns. After a won
/// game whose marker is open (2032 for the drum game, 2033 for the noodle game) the view plays
/// a short unlocking scene for it and ends by itself.
class FanView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FanView.csb";
    /// The blade frames once the key is got, and with the key on the blades.
    static constexpr FanBlades::Frames FILENAME{"fanView_fan1.jpg", "fanView_fan2.jpg", "fanView_fan3.jpg"};
    static constexpr FanBlades::Frames FILENAME_KEY{"fanView_fan_key1.jpg", "fanView_fan_key2.jpg",
                                                    "fanView_fan_key3.jpg"};

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static FanView* create();
    /// Finds the parts, binds the pick-ups, the taps and the drawers; a file missing one of
    /// them leaves the corner inert.
    bool init() override;
    /// Which item can be reached, the unlocking scene for a won game, the socket and the fan.
    void loadLayer() override;

    /// Puts a drawer (tag 1 or 2 in the scene file) into its stored state and lets it follow
    /// its own touches.
    void setupDrawer(ember::Widget* drawer);
    /// Stores which drawers are open (panel group 5).
    void setFlgs();
    /// Starts the blades from the current frame.
    void fan();
    /// The unlocking scene: one open marker completes, a 3 s touch blocker, the unlock sound at
    /// 1.5 s and close() at 2.5 s.
    void open();

    using ObjectLayer::close;
    /// Ends the view by itself: 1 s later the view is popped, if it is still the top layer.
    void close();

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

private:
    /// Whether the file had every part.
    bool hasParts() const;
    /// One touch event on a drawer: a locked one jerks against its lock while pressed, an
    /// unlocked one slides on release.
    void touchDrawer(ember::Widget* drawer, ProgressManager::ConditionType lock,
                     ember::Widget::TouchEventType type);
    /// The knife can be taken while drawer 2 alone is open, the hammer while drawer 1 alone is.
    void setItemsTouchable();
    /// Opens a close-up over the corner; the fan halts until the corner is shown again.
    void openChild(ObjectLayer* child);

    ember::ImageView* plug = nullptr;     // "concent": the plug in the socket
    ember::ImageView* picture = nullptr;  // "fan": the picture the blades repaint
    ember::ImageView* handFan = nullptr;  // "obj"
    ember::ImageView* knife = nullptr;    // "left"
    ember::ImageView* hammer = nullptr;   // "right"
    ember::ImageView* socket = nullptr;   // "input": opens the socket
    ember::ImageView* cover = nullptr;    // "btn": the socket's cover
    std::vector<ember::Widget*> drawers;  // tags 1 and 2; nullptr where the file lacks one
    SlidingPanels panels{ProgressManager::FusumaType::FAN};
};

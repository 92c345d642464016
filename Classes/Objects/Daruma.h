#pragma once

#include <vector>

#include "Objects/ObjectLayer.h"
#include "Objects/SlidingPanels.h"
#include "ember/Widget.h"

/// The daruma chest on the right wall: two drawers, locked until the counter lock (DarumaInput)
/// is solved, the counter drawn on the second drawer, and the match lying behind that drawer's
/// closed place. Back from the solved lock the second drawer opens by itself; from then on
/// both drawers open and close freely, and the match can be taken while the second one alone is
/// open.
class Daruma : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Daruma.csb";

    /// A new close-up, or nullptr when the layer base fails.
    static Daruma* create();
    /// Finds the parts and binds their taps; a file missing one of them leaves the chest inert.
    bool init() override;
    /// Plays the reveal once the lock is solved, then draws the counter and the lock.
    void loadLayer() override;
    /// The reveal: the second drawer slides open to the right and shows the match.
    void open();

private:
    /// Whether the file had every part; without them the chest shows what it has and does nothing.
    bool hasParts() const { return match && input && doll && firstDrawer && secondDrawer; }
    /// Places a drawer from the stored state and lets it follow its own touches.
    void setupDrawer(ember::Widget* drawer);
    /// Stores which drawers are open (panel group 4).
    void setFlgs();
    /// A locked drawer jerks against its lock while pressed; an unlocked one slides on release.
    void touchDrawer(ember::Widget* drawer, ember::Widget::TouchEventType type);
    /// The pieces of the counter's columns on the second drawer.
    void findPieces();
    /// Shows the player's entry until the lock is solved, the answer afterwards.
    void drawCounter();
    /// Whether the second drawer alone is open, as the panel group says.
    static bool onlySecondOpen();

    ember::Widget* match = nullptr;
    ember::Widget* input = nullptr;
    ember::Widget* doll = nullptr;
    ember::Widget* firstDrawer = nullptr;
    ember::Widget* secondDrawer = nullptr;
    std::vector<std::vector<ember::Node*>> pieces;  // [column][piece]; nullptr where the file lacks one
    SlidingPanels drawers{ProgressManager::FusumaType::DARUMA};
};

#pragma once

#include "Manager/ProgressManager.h"
#include "Objects/ObjectLayer.h"
#include "Objects/SlidingPanels.h"

namespace ember {
class Widget;
}  // namespace ember

/// The wall of small sliding panels on the back wall, two rows of four (panel groups 6 and 7),
/// with the cat sitting before it. The panels slide on every tap, with no lock; once both rows
/// have shown the answer untouched for half a second the lock is solved: one more panel of the
/// lower row slides open and uncovers the small door, whose close-up opens two seconds later.
/// The small door shows whenever the lower row stands as the solve leaves it. After the first
/// clear a bonus cat hides behind the upper row.
class MiniFusumaView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "MiniFusumaView.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static MiniFusumaView* create();
    /// Finds the cat, the paper, the small door, the bonus cat and the eight panels (tags 1 to 8
    /// in the file) and binds their taps.
    bool init() override;
    /// The cat is drawn until the first incense box is got and opens its close-up until the
    /// paper is taken; the bonus cat takes taps only while it can be got.
    void loadLayer() override;
    /// The settle of the two rows: while they show the answer the back button is locked, and
    /// the answer left untouched for more than half a second solves the lock.
    void update(float dt) override;

    /// Whether the bonus cat can be taken now: after the first clear, with panel 4 of the upper
    /// row open and panel 3 closed.
    static bool canGet();
    /// The reward of the solve: panel 3 of the lower row slides open after 1 s, condition 2016,
    /// a 3 s touch blocker, and the small door's close-up after 2 s.
    void goMiniFusuma();

private:
    /// Places a panel of the row from the stored state and lets a tap slide it.
    void setupDrawer(ember::Widget* panel, ProgressManager::FusumaType type);
    /// A panel's tap: the slide, the row stored, the door and the bonus cat redrawn.
    void slide(ember::Widget* panel, ProgressManager::FusumaType type);
    /// Stores which panels of the row are open (the lower row for MINI_BOTTOM, else the upper).
    void setFlgs(ProgressManager::FusumaType type);
    /// Shows the small door exactly while the lower row stands as the solve leaves it.
    void showDoor();
    /// Lets the bonus cat take taps exactly while it can be got and is still to be found.
    void enableBonus();
    /// Whether both rows show the answer while the lock is still unsolved.
    static bool isSolved();
    static int openBits(ProgressManager::FusumaType type);
    /// The lower row for MINI_BOTTOM, the upper row otherwise.
    SlidingPanels& rowOf(ProgressManager::FusumaType type);

    ember::Widget* cat = nullptr;
    ember::Widget* paper = nullptr;
    ember::Widget* fusuma = nullptr;
    ember::Widget* bonus = nullptr;
    ember::Widget* rewardPanel = nullptr;  // panel 3 of the lower row, which the solve opens
    SlidingPanels topRow{ProgressManager::FusumaType::MINI_TOP};
    SlidingPanels bottomRow{ProgressManager::FusumaType::MINI_BOTTOM};
};

#pragma once

#include <vector>

#include "Objects/ObjectLayer.h"

/// The close-up of the doll shelf on the front wall: four slots, each showing one to four pieces;
/// a tap on a slot adds a piece (four wraps to one). When the slots have shown the answer for
/// half a second the cabinet below opens and holds the doll. The solved shelf stays open on
/// every later visit. It also hides a bonus cat.
class KokeshiShelf : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "KokeshiShelf.csb";

    /// Start count of each of the four slots; its length is the number of slots.
    static const std::vector<int> DEFAULT_KOKESHI_SHELF;
    /// The counts that open the cabinet, each 1 to 4.
    static const std::vector<int> CORRECT_KOKESHI_SHELF;
    /// The counts the slots show now (memory only).
    static std::vector<int> currentKokeshiShelf;

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static KokeshiShelf* create();
    /// Finds the cabinet, the bonus cat and the four slots, and binds their touches.
    bool init() override;
    /// The cabinet shut until the shelf is solved, then standing open with the doll until taken.
    void loadLayer() override;
    /// The settle of the slots' counts; opens the cabinet once accepted.
    void update(float dt) override;
    /// The reward: the sounds and condition 2007 at once, the doors opening after 1.5 s, input
    /// blocked until 1.7 s (the settle began the block), the slots untouchable from now on.
    void open();

private:
    /// One slot: its pieces "1" to "4", and its tap that adds a piece until the shelf is solved.
    void setupSoftCream(ember::Widget* slot);
    /// Pressing the shut cabinet parts its doors a little and shows the doll until released.
    void setupRattle();
    void rattle(ember::Widget::TouchEventType type);
    /// Whether the counts are the answer while the shelf is still locked.
    static bool isSolved();
    /// Places the doors wide open (their closed places are taken at creation).
    void placeDoorsOpen();

    ember::Widget* item = nullptr;
    ember::Widget* left = nullptr;
    ember::Widget* right = nullptr;
    ember::Widget* obj = nullptr;
    std::vector<ember::Widget*> slots;
    float leftClosedX = 0;
    float rightClosedX = 0;
};

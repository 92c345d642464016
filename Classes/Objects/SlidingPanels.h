#pragma once

#include <vector>

#include "Manager/ProgressManager.h"
#include "ember/RefPtr.h"
#include "ember/Widget.h"

/// The sliding panels or drawers of one close-up and the panel group that remembers which are
/// open. While the close-up is open a panel keeps its state in its tag (OPEN or CLOSED); a slide
/// takes it by its width towards its anchor side.
class SlidingPanels {
public:
    static constexpr int OPEN = 100;
    static constexpr int CLOSED = -100;

    explicit SlidingPanels(ProgressManager::FusumaType panelGroup) : group(panelGroup) {}

    /// Takes a panel tagged with its number n (1 and up) in the scene file: moves it open at once
    /// when the group's bit n - 1 is set and replaces its tag with OPEN or CLOSED. A panel
    /// without a number is logged and left out.
    void add(ember::Widget* panel);
    /// A tap's slide: the drawer sound, input blocked for the time, and the panel moving the
    /// other way over it with its tag flipped. The caller stores the bits.
    static void slide(ember::Widget* panel, float seconds);
    /// A locked panel under a touch: pressed, it jumps towards its opening side from closedX;
    /// released (ended or cancelled), it goes back to closedX.
    static void rattle(ember::Widget* panel, ember::Widget::TouchEventType type, float closedX);
    /// Whether the event lets go of the panel; a release outside it counts too.
    static bool isRelease(ember::Widget::TouchEventType type) {
        return type == ember::Widget::TouchEventType::ENDED ||
               type == ember::Widget::TouchEventType::CANCELED;
    }
    /// Stores the open bits of the panels taken (bit n - 1 for panel n) in the group.
    void store() const;

    /// A panel anchored exactly at its right edge opens to the right, any other to the left.
    static bool opensRight(const ember::Node* panel) { return panel->getAnchorPoint().x == 1; }

private:
    struct Entry {
        ember::RefPtr<ember::Widget> panel;
        int bit;
    };

    static bool isOpen(const ember::Node* panel) { return panel->getTag() == OPEN; }
    /// How far the panel moves when it opens: its width, signed by its side.
    static float openingDistance(const ember::Node* panel);

    ProgressManager::FusumaType group;
    std::vector<Entry> entries;
};

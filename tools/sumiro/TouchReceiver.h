#pragma once

#include <string>

#include "Reply.h"

namespace ember {
class Node;
}

namespace sumiro {

/// Who took a touch: the node whose listener claimed its began last (the one that swallowed
/// it, when one did), as the engine's dispatcher tells it, and whether the node the touch was
/// meant for was reached.
class TouchReceiver {
public:
    /// Reads the claims of the touch that has just begun. target, when given, is the node the
    /// touch is meant for: it is reached when it or a node that contains it claimed the touch.
    static TouchReceiver read(const ember::Node* target);
    /// A touch the stage dropped before any listener was asked; why names the reason.
    static TouchReceiver dropped(std::string why);

    /// Whether the stage dropped the touch.
    bool isDropped() const { return kind_ == Kind::Dropped; }
    /// Whether the target (or a node containing it) took the touch.
    bool reachesTarget() const { return reached_; }
    /// "widget 'touch' (TutorialLayer) takes the touch", "input is blocked", "nothing takes the
    /// touch" or "the touch is dropped: why".
    std::string describe() const;
    /// Why the target was not reached: "'NAME' is covered: ..." or "'NAME' is not reached: ...".
    std::string missed(const std::string& name) const;
    /// The receiver for JSON: {"kind", "name", "owner" (when a game class holds it), "blocker"},
    /// or null when nothing took the touch.
    Json toJson() const;

private:
    enum class Kind { Taken, Nobody, Dropped };

    Kind kind_ = Kind::Nobody;
    bool reached_ = false;
    bool blocker_ = false;
    std::string nodeKind_;
    std::string name_;
    std::string owner_;
    std::string why_;
};

}  // namespace sumiro

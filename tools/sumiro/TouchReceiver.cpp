/*
 * Turns the dispatcher's list of claiming nodes into a snapshot of who took the current touch,
 * held as copied strings rather than node pointers. A snapshot starts as Nobody; read makes it
 * Taken once there is a claimer, and dropped makes it Dropped. That kind then decides what
 * describe, missed and toJson give.
 */
#include "TouchReceiver.h"

#include <utility>
#include <vector>

#include "Manager/GameManager.h"
#include "NodeDescription.h"
#include "ember/Dispatcher.h"
#include "ember/Node.h"
#include "ember/Stage.h"

namespace sumiro {

namespace {

bool contains(const ember::Node* node, const ember::Node* target) {
    for (const ember::Node* at = target; at; at = at->getParent()) {
        if (at == node) return true;
    }
    return false;
}

/// The game class nearest to the node: its own, else that of the closest ancestor with one.
std::string ownerOf(const ember::Node* node) {
    for (const ember::Node* at = node; at; at = at->getParent()) {
        if (std::string type = NodeDescription::gameClassOf(at); !type.empty()) return type;
    }
    return "";
}

}  // namespace

TouchReceiver TouchReceiver::read(const ember::Node* target) {
    const std::vector<ember::Node*> claimers =
        ember::Stage::getInstance()->getDispatcher()->getClaimingNodes();
    TouchReceiver receiver;
    if (claimers.empty()) return receiver;
    // Claims end at the first that swallows the touch: that one takes it from all behind it.
    const ember::Node* taker = claimers.back();
    // The first claimer that is the target or an ancestor of it replaces the last one as the
    // taker, so the target counts as reached even when other nodes claimed after it.
    for (const ember::Node* claimer : claimers) {
        if (target && contains(claimer, target)) {
            taker = claimer;
            receiver.reached_ = true;
            break;
        }
    }
    receiver.kind_ = Kind::Taken;
    // Only the taker's depth is tested, so a blocker that claims after a reached target is not
    // reported.
    receiver.blocker_ = taker->getGlobalZOrder() >= GameManager::BLOCKER_DEPTH;
    receiver.nodeKind_ = NodeDescription::kindOf(taker);
    receiver.name_ = taker->getName();
    receiver.owner_ = ownerOf(taker);
    return receiver;
}

TouchReceiver TouchReceiver::dropped(std::string why) {
    TouchReceiver receiver;
    receiver.kind_ = Kind::Dropped;
    receiver.why_ = std::move(why);
    return receiver;
}

std::string TouchReceiver::describe() const {
    switch (kind_) {
        case Kind::Nobody:
            return "nothing takes the touch";
        case Kind::Dropped:
            return "the touch is dropped: " + why_;
        case Kind::Taken:
            break;
    }
    // A blocker's name and owner are left out here, though toJson still gives them.
    if (blocker_) return "input is blocked";
    const std::string name = name_.empty() ? "" : " '" + name_ + "'";
    return nodeKind_ + name + (owner_.empty() ? "" : " (" + owner_ + ")") + " takes the touch";
}

std::string TouchReceiver::missed(const std::string& name) const {
    return "'" + name + "' is " + (kind_ == Kind::Taken ? "covered: " : "not reached: ") + describe();
}

Json TouchReceiver::toJson() const {
    // A dropped touch gives null too, so the JSON does not tell it from a touch nobody took.
    if (kind_ != Kind::Taken) return nullptr;
    Json receiver = {{"kind", nodeKind_}, {"name", name_}};
    if (!owner_.empty()) receiver["owner"] = owner_;
    receiver["blocker"] = blocker_;
    return receiver;
}

}  // namespace sumiro

#pragma once

#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Objects/ObjectParts.h"
#include "ember/Particle.h"
#include "ember/WeakRef.h"

namespace ember {
class Node;
class Widget;
}  // namespace ember

/// One of the three incense sticks of the altar table, as the altar and the incense holder both
/// draw it: the child of "front" named with its number, holding its burning tip "fire" and its
/// smoke "particle". Stick n is placed once the incense box 1007 + n is used up and lit once
/// condition 2020 + n is complete.
class IncenseStick {
public:
    static constexpr int COUNT = 3;

    /// Stick `number` (1 to COUNT) and its parts, looked up in `parts` (those under the stick);
    /// nullptr for a stick the file lacks. The smoke is set to remove itself when its emission
    /// ends, so it is held weakly.
    IncenseStick(int number, ember::Widget* stick, const ObjectParts& parts);

    /// The part "particle" among the parts, set to remove itself when its emission ends, so
    /// held weakly; empty (logged by the lookup) when missing or of another kind.
    static ember::WeakRef<ember::Particle> findParticle(const ObjectParts& parts);
    /// The number of the stick that the incense box places, 0 for any other item.
    static int numberOfBox(ItemManager::ItemType item);

    ember::Widget* getWidget() const { return stick; }
    ItemManager::ItemType getBox() const;
    ProgressManager::ConditionType getCondition() const;
    /// Whether its box has been used up here.
    bool isPlaced() const;
    /// Whether its condition is complete.
    bool isLit() const;

    /// The altar's drawing: the stick shown while placed, its fire and smoke while lit.
    void showByVisibility() const;
    /// The holder's drawing: the stick opaque while placed (else transparent, still taking taps),
    /// its fire opaque while lit, its smoke shown while lit.
    void showByOpacity() const;
    /// Fades the fire in over the time.
    void fadeFireIn(float seconds) const;
    /// Shows or hides the smoke; nothing once it has removed itself.
    void showSmoke(bool shown) const;

private:
    int number;
    ember::Widget* stick;
    ember::Node* fire = nullptr;
    ember::WeakRef<ember::Particle> smoke;
};

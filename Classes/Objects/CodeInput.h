#pragma once

#include <functional>
#include <vector>

#include "Manager/ProgressManager.h"
#include "Objects/LockSettle.h"
#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The base of the eight code inputs: a close-up that accepts its entry by itself, with no
/// confirming button, once the entry is right and has stayed untouched for more than half a
/// second. While a right entry waits, the game scene's back button is locked, frame by frame.
/// Acceptance completes the input's condition, plays "correct.mp3" and pops the close-up a
/// second later, so that its opener redraws itself with the reward. A wrong entry gives no
/// feedback at all.
class CodeInput : public ObjectLayer {
public:
    /// How long a right entry must stay untouched, in seconds (strictly more is accepted).
    static constexpr float SETTLE_SECONDS = LockSettle::SECONDS;

    using ObjectLayer::close;
    /// The accepting sequence: the condition, a separate blocker, the sound, and the pop after
    /// a second. Only the settle calls it.
    void close();
    /// The settle, every frame while the close-up is open.
    void update(float dt) override;

protected:
    explicit CodeInput(ProgressManager::ConditionType type) : condition(type) {}

    /// The end of init(), once the elements are drawn and bound: the settle starts, then
    /// loadLayer() and show(). Returns true.
    bool startSettling();
    /// The element's tap: step changes the entry, then the click plays and the settle restarts.
    /// An input that locks when solved ignores the tap once its condition is complete.
    void setTapEvent(ember::Widget* element, std::function<void()> step);
    /// Lets a press of the button append its tag, its value, to the history of the last
    /// presses (oldest first), dropping the oldest.
    void setupHistoryButton(ember::Widget* button, std::vector<int>& history);

    /// Whether the current entry equals the answer.
    virtual bool isEntryCorrect() const = 0;
    /// A further need before a right entry counts (an item used, another condition complete).
    virtual bool isRequirementMet() const { return true; }
    /// Whether taps do nothing once the condition is complete.
    virtual bool locksWhenSolved() const { return true; }
    /// How long the separate blocker of the accepting sequence lasts.
    virtual float getBlockSeconds() const { return 2.0f; }
    /// The click of an accepted tap.
    virtual void playClick();
    /// A step of the input's own at the start of the accepting sequence.
    virtual void beforeAccepting() {}

private:
    /// Whether a right entry waits: entry and requirement right, the condition still open.
    bool isSolved() const;
    static void record(std::vector<int>& history, int value);

    const ProgressManager::ConditionType condition;
};

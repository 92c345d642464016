#pragma once

#include <limits>

#include "ember/Ref.h"

namespace ember {

class Node;

/// Base of all actions. Time is the sum of frame dt values in double precision. A timed
/// action completes on the first step where elapsed >= duration and sets its exact end value;
/// duration 0 completes on its first step. Start values are taken at the first step, which
/// comes in the frame after the action is started.
class Action : public Ref {
public:
    /// Duration meaning "never finishes".
    static constexpr double FOREVER = std::numeric_limits<double>::infinity();

    /// Total duration in seconds (0 for instant actions, FOREVER for endless ones).
    double getDuration() const { return duration_; }
    /// Seconds stepped since the last start.
    double getElapsed() const { return elapsed_; }
    bool isDone() const { return done_; }
    /// The node it runs on (set when run), or nullptr.
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Binds the target, resets the time and captures the start values.
    virtual void startWithTarget(Node* target);
    /// Advances by dt; returns the part of dt left after finishing (0 while still running).
    virtual double step(double dt);
    /// Applies progress in 0..1; the default does nothing.
    virtual void update(double progress);

    /// True once this action, or a composite that holds it, was stopped.
    bool isStopped() const;
    /// Marks the action stopped (action manager use); composites stop stepping their parts.
    void markStopped() { stopped_ = true; }
    /// Sets the composite that holds this action (composite use).
    void setOwner(Action* owner) { owner_ = owner; }
    /// Sets the target without starting (action manager use).
    void setTarget(Node* target) { target_ = target; }

protected:
    explicit Action(double duration = 0) : duration_(duration < 0 ? 0 : duration) {}
    void setDuration(double duration) { duration_ = duration < 0 ? 0 : duration; }
    void setDone() { done_ = true; }
    void addElapsed(double dt) { elapsed_ += dt; }

private:
    double duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr;
    Action* owner_ = nullptr;
    int tag_ = -1;
    bool done_ = false;
    bool stopped_ = false;
    bool scheduled_ = false;

    friend class ActionManager;
};

}  // namespace ember

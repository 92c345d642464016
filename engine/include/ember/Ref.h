#pragma once

#include <memory>

namespace ember {

/// Base of every engine object: an intrusive reference count that starts at 1.
/// The object is destroyed inside the release() that brings the count to 0.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// Adds one reference.
    void retain();
    /// Drops one reference; destroys the object when none is left.
    void release();
    /// Hands one reference to the deferred-release pool (released at the end of the frame).
    Ref* autorelease();
    /// Current number of references.
    unsigned getReferenceCount() const { return referenceCount_; }

    /// The slot that weak handles share; it reads null once this object is destroyed.
    const std::shared_ptr<Ref*>& weakSlot();

private:
    unsigned referenceCount_ = 1;
    std::shared_ptr<Ref*> weakSlot_;
};

}  // namespace ember

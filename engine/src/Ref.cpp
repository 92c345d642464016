#include "ember/Ref.h"

#include "ember/AutoreleasePool.h"
#include "ember/Log.h"

namespace ember {

Ref::~Ref() {
    if (weakSlot_) *weakSlot_ = nullptr;
}

void Ref::retain() {
    EMBER_ASSERT(referenceCount_ > 0, "retain of a destroyed object");
    ++referenceCount_;
}

void Ref::release() {
    if (!EMBER_ASSERT(referenceCount_ > 0, "release of a destroyed object")) return;
    if (--referenceCount_ != 0) return;
    // Weak handles read none from the start of destruction, so destructors of its parts that
    // run meanwhile never reach a half-destroyed object.
    if (weakSlot_) *weakSlot_ = nullptr;
    delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

const std::shared_ptr<Ref*>& Ref::weakSlot() {
    if (!weakSlot_) weakSlot_ = std::make_shared<Ref*>(this);
    return weakSlot_;
}

}  // namespace ember

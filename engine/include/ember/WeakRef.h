#pragma once

#include <memory>

#include "ember/Ref.h"

namespace ember {

/// A handle that does not keep the object alive and reads as null once it is destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) { reset(object); }  // NOLINT: implicit on purpose

    /// The object, or nullptr once destroyed or never set.
    T* get() const { return slot_ && *slot_ ? static_cast<T*>(*slot_) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Points the handle at another object (or none).
    void reset(T* object = nullptr) { slot_ = object ? object->weakSlot() : nullptr; }

private:
    std::shared_ptr<Ref*> slot_;
};

}  // namespace ember

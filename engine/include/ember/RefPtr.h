/*
 * Ties one reference to the pointer's lifetime: copying retains, moving hands the reference over,
 * and destruction or reassignment releases it.
 */
#pragma once

#include <utility>

namespace ember {

/// A smart pointer that holds one reference to a Ref-derived object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds its own reference: a new object at count 1 goes to 2, so the creator's reference still
    // has to be released separately.
    RefPtr(T* p) : ptr_(p) { retainPtr(); }  // NOLINT: implicit on purpose
    RefPtr(const RefPtr& o) : ptr_(o.ptr_) { retainPtr(); }
    RefPtr(RefPtr&& o) noexcept : ptr_(std::exchange(o.ptr_, nullptr)) {}
    ~RefPtr() { releasePtr(); }

    RefPtr& operator=(const RefPtr& o) { return *this = o.ptr_; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            releasePtr();
            ptr_ = std::exchange(o.ptr_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        T* old = ptr_;
        ptr_ = p;
        // Retaining first keeps the object alive when p is already held.
        retainPtr();
        if (old) old->release();
        return *this;
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const T* p) const { return ptr_ == p; }
    /// Drops the reference.
    void reset() { *this = nullptr; }

private:
    void retainPtr() {
        if (ptr_) ptr_->retain();
    }
    void releasePtr() {
        // Cleared before the release, so a destructor that reaches this pointer reads null.
        if (ptr_) std::exchange(ptr_, nullptr)->release();
    }

    T* ptr_ = nullptr;
};

}  // namespace ember

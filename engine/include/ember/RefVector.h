#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ember {

/// An ordered vector that holds one reference to each element.
template <class T>
class RefVector {
public:
    using iterator = typename std::vector<T*>::const_iterator;

    RefVector() = default;
    RefVector(const RefVector& o) : items_(o.items_) { retainAll(); }
    RefVector& operator=(const RefVector& o) {
        if (this != &o) {
            RefVector copy(o);
            std::swap(items_, copy.items_);
        }
        return *this;
    }
    ~RefVector() { clear(); }

    /// Appends and retains.
    void pushBack(T* item) {
        if (!item) return;
        item->retain();
        items_.push_back(item);
    }
    /// Removes and releases the last element.
    void popBack() {
        if (items_.empty()) return;
        T* last = items_.back();
        items_.pop_back();
        last->release();
    }
    /// Removes and releases the element at index (ignored when out of range).
    void erase(size_t index) {
        if (index >= items_.size()) return;
        T* item = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        item->release();
    }
    /// Removes the first occurrence of the object.
    void eraseObject(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it != items_.end()) erase(static_cast<size_t>(it - items_.begin()));
    }
    /// Releases everything.
    void clear() {
        std::vector<T*> old;
        old.swap(items_);
        for (T* item : old)
            item->release();
    }

    T* at(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
    T* front() const { return items_.empty() ? nullptr : items_.front(); }
    T* back() const { return items_.empty() ? nullptr : items_.back(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool contains(const T* item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    /// Index of the object, or -1.
    long indexOf(const T* item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }
    iterator begin() const { return items_.begin(); }
    iterator end() const { return items_.end(); }

private:
    void retainAll() {
        for (T* item : items_)
            item->retain();
    }

    std::vector<T*> items_;
};

}  // namespace ember

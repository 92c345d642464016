/*
 * Keeps key and value pairs in a vector, which gives the insertion order, and a hash index from
 * each key to its position there. Lookups go through the index, while iteration walks the vector.
 * Both must change together, so that an indexed position always matches its entry. The map owns
 * one reference per entry, taken on insert and dropped on replace, erase or clear.
 */
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ember {

/// A string-keyed map that retains its values and iterates in insertion order.
template <class T>
class RefMap {
public:
    using Entry = std::pair<const std::string&, T*>;

    /// Iterates entries in insertion order.
    class iterator {
    public:
        // Holds a position in the live vector: adding may move the entries and their keys, and
        // erasing shifts them, so do not add or erase while iterating.
        iterator(const std::vector<std::pair<std::string, T*>>* v, size_t i) : v_(v), i_(i) {}
        Entry operator*() const { return {(*v_)[i_].first, (*v_)[i_].second}; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        const std::vector<std::pair<std::string, T*>>* v_;
        size_t i_;
    };

    RefMap() = default;
    RefMap(const RefMap&) = delete;
    RefMap& operator=(const RefMap&) = delete;
    ~RefMap() { clear(); }

    /// Adds or replaces the value of a key; a replaced key keeps its place.
    void insert(const std::string& key, T* value) {
        if (!value) return;
        // Retained before the old value is released, so storing the same object again cannot
        // destroy it at count 1.
        value->retain();
        auto it = index_.find(key);
        if (it != index_.end()) {
            T* old = std::exchange(entries_[it->second].second, value);
            old->release();
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, value);
    }
    /// The value of a key, or nullptr.
    T* at(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    T* find(const std::string& key) const { return at(key); }
    bool contains(const std::string& key) const { return index_.count(key) != 0; }
    /// Removes a key and releases its value.
    void erase(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        size_t pos = it->second;
        T* value = entries_[pos].second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
        // Later entries have moved down one: with a, b, c, erasing a puts b at 0 while the index
        // still says 1.
        rebuildIndex();
        value->release();
    }
    /// Releases every value.
    void clear() {
        // Emptied before any release, so a destructor that reaches back into this map finds no
        // entries.
        auto old = std::move(entries_);
        entries_.clear();
        index_.clear();
        for (auto& e : old)
            e.second->release();
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() const { return iterator(&entries_, 0); }
    iterator end() const { return iterator(&entries_, entries_.size()); }

private:
    void rebuildIndex() {
        index_.clear();
        for (size_t i = 0; i < entries_.size(); ++i)
            index_.emplace(entries_[i].first, i);
    }

    std::vector<std::pair<std::string, T*>> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace ember

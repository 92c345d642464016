#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "ember/FileStamp.h"

namespace ember {

/// What was made from files (a parsed and checked description, say), kept by path while each
/// file keeps its stamp, so that an unchanged file is read once. The kept files add up to at most
/// maxBytes; the least recently asked for go first.
template <class Value>
class FileCache {
public:
    /// Makes the value from the file at path.
    using Make = std::function<Value(const std::string& path)>;

    /// An empty cache whose kept files add up to at most maxBytes.
    explicit FileCache(std::size_t maxBytes) : maxBytes_(maxBytes) {}

    /// The value for the file as it is now: the kept one, or make(path); nullptr when the file
    /// cannot be looked at.
    std::shared_ptr<const Value> get(const std::string& path, const Make& make) {
        const std::optional<FileStamp> stamp = FileStamp::of(path);
        auto found = entries_.find(path);
        if (!stamp) {
            if (found != entries_.end()) forget(found);
            return nullptr;
        }
        if (found != entries_.end() && found->second.stamp == *stamp) {
            found->second.lastUse = ++uses_;
            return found->second.value;
        }
        if (found != entries_.end()) forget(found);
        auto value = std::make_shared<const Value>(make(path));
        keep(path, *stamp, value);
        return value;
    }

    /// The sizes of the kept files, added up.
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        FileStamp stamp;
        std::uint64_t lastUse;
        std::shared_ptr<const Value> value;
    };
    using Entries = std::unordered_map<std::string, Entry>;

    void keep(const std::string& path, const FileStamp& stamp, std::shared_ptr<const Value> value) {
        if (stamp.size() > maxBytes_) return;
        while (bytes_ + stamp.size() > maxBytes_)
            forget(leastRecentlyUsed());
        entries_.emplace(path, Entry{stamp, ++uses_, std::move(value)});
        bytes_ += stamp.size();
    }

    typename Entries::iterator leastRecentlyUsed() {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        return oldest;
    }

    void forget(typename Entries::iterator entry) {
        bytes_ -= entry->second.stamp.size();
        entries_.erase(entry);
    }

    std::size_t maxBytes_;
    Entries entries_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace ember

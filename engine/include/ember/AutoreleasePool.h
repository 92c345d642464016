#pragma once

#include <cstddef>
#include <vector>

namespace ember {

class Ref;

/// The deferred-release pool: every object in it is released once when the pool drains,
/// which the stage does at the end of each frame.
class AutoreleasePool {
public:
    virtual ~AutoreleasePool() = default;

    /// The one pool.
    static AutoreleasePool* getInstance();

    /// Adds an object; it gives up one reference at the next drain.
    void addObject(Ref* object);
    /// Releases everything pooled so far; objects pooled during the drain wait for the next one.
    void drain();
    /// Drains until the pool stays empty (test teardown).
    void drainAll();
    /// True when the object waits in the pool.
    bool contains(const Ref* object) const;
    /// Number of pending releases.
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace ember

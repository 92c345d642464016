/*
 * Holds objects whose release is put off until a drain.
 */
#include "ember/AutoreleasePool.h"

#include <algorithm>

#include "ember/Ref.h"

namespace ember {

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    // Releasing may run destructors that add objects; these land in the emptied list and wait for
    // the next drain, while drainAll() repeats until none remain.
    batch.swap(objects_);
    for (Ref* object : batch)
        object->release();
}

void AutoreleasePool::drainAll() {
    while (!objects_.empty())
        drain();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace ember

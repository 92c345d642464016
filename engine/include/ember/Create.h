#pragma once

#include <utility>

namespace ember {

/// The create-and-init idiom: makes a T, runs init(args...), and on success hands it to the
/// deferred-release pool. A failed init releases the object and yields nullptr.
template <class T, class... Args>
T* createWith(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

/// The same idiom with a named init, e.g. createWithInit<Foo>(&Foo::initWithId, 3).
template <class T, class Init, class... Args>
T* createWithInit(Init init, Args&&... args) {
    T* object = new T();
    if (!(object->*init)(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace ember

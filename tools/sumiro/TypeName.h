#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace sumiro {

/// Readable C++ class names of live objects, for `look`, `state` and `expect top`.
class TypeName {
public:
    /// The demangled name of the object's dynamic type, e.g. "Vantor::GameScene".
    template <class T>
    static std::string of(const T& object) {
        return demangle(typeid(object).name());
    }
    /// The demangled form of a mangled name (the name itself when it cannot be demangled).
    static std::string demangle(const char* mangled);
    /// True when name is the class's full name or its last part ("GameScene" for "Vantor::GameScene").
    static bool matches(std::string_view className, std::string_view name);
};

}  // namespace sumiro

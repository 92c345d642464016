/*
 * Makes mangled type names readable and compares class names by suffix.
 */
#include "TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace sumiro {

std::string TypeName::demangle(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

bool TypeName::matches(std::string_view className, std::string_view name) {
    if (name.empty()) return false;
    if (className == name) return true;
    // The size test comes first so that the subtraction cannot wrap. "Scene" does not match
    // "Vantor::GameScene": the two characters before it are "me", not "::".
    return className.size() > name.size() + 2 && className.ends_with(name) &&
           className.substr(className.size() - name.size() - 2, 2) == "::";
}

}  // namespace sumiro

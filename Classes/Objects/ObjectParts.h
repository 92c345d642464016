#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ember/Node.h"
#include "ember/Widget.h"

/// Finds the parts of a close-up's scene file among the direct children of one parent node: by
/// name, by number ("1" .. "n") and by tag. A part that is missing or of another kind gives one
/// log line naming the file, the parent and the part, and nullptr. Use it at once; it does not
/// keep the parent alive.
class ObjectParts {
public:
    /// Parts under the parent (nullptr: every lookup is logged and finds nothing); the file's
    /// name only labels the log lines.
    ObjectParts(std::string fileName, ember::Node* parent);

    /// The child with the name.
    template <class T = ember::Widget>
    T* named(std::string_view name) const {
        return as<T>(findNamed(name), quoted(name));
    }
    /// The child named with the number in decimal ("1" for 1).
    template <class T = ember::Widget>
    T* numbered(int number) const {
        return named<T>(std::to_string(number));
    }
    /// The first child with the tag.
    template <class T = ember::Widget>
    T* tagged(int tag) const {
        return as<T>(findTagged(tag), "tag " + std::to_string(tag));
    }
    /// The children numbered first .. last in order; a missing one stays as nullptr, so the
    /// index still says which part it is.
    template <class T = ember::Widget>
    std::vector<T*> numberedRange(int first, int last) const {
        std::vector<T*> parts;
        for (int number = first; number <= last; ++number)
            parts.push_back(numbered<T>(number));
        return parts;
    }

private:
    ember::Node* findNamed(std::string_view name) const;
    ember::Node* findTagged(int tag) const;
    /// One log line about the part, e.g. `no "obj" under "front"`.
    void report(const std::string& problem) const;
    static std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

    template <class T>
    T* as(ember::Node* node, const std::string& what) const {
        if (!node) return nullptr;
        T* part = dynamic_cast<T*>(node);
        if (!part) report(what + " is not of the kind the close-up needs");
        return part;
    }

    std::string fileName_;
    ember::Node* parent_;
};

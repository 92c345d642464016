/*
 * Looks parts up by name or tag among the parent's children and logs each failed lookup; the
 * header's templates cast what the two finders return.
 */
#include "Objects/ObjectParts.h"

#include <utility>

#include "ember/Log.h"

ObjectParts::ObjectParts(std::string fileName, ember::Node* parent)
    : fileName_(std::move(fileName)), parent_(parent) {}

ember::Node* ObjectParts::findNamed(std::string_view name) const {
    ember::Node* part = parent_ ? parent_->getChildByName(name) : nullptr;
    if (!part) report("no " + quoted(name));
    return part;
}

ember::Node* ObjectParts::findTagged(int tag) const {
    ember::Node* part = parent_ ? parent_->getChildByTag(tag) : nullptr;
    if (!part) report("no part with tag " + std::to_string(tag));
    return part;
}

void ObjectParts::report(const std::string& problem) const {
    // Both finders come here with a null parent too, so its name must not be read before this
    // check.
    if (!parent_) {
        ember::log("%s: %s (its parent is missing)", fileName_.c_str(), problem.c_str());
        return;
    }
    const std::string& parent = parent_->getName();
    ember::log("%s: %s under %s", fileName_.c_str(), problem.c_str(),
               parent.empty() ? "the file's root" : quoted(parent).c_str());
}

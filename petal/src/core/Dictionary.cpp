/*
 * Maps string keys to reference-counted objects and holds one reference for each entry. Setting
 * null under a key removes the entry.
 */
#include "petal/Dictionary.h"

namespace petal {

Dictionary* Dictionary::create() {
    return createAutoreleased<Dictionary>();
}

Dictionary::~Dictionary() {
    removeAllObjects();
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    // Retained before the previous object is released, so setting the same object again under its
    // key cannot destroy it.
    object->retain();
    auto found = objects_.find(key);
    if (found == objects_.end()) {
        objects_.emplace(key, object);
        return;
    }
    Ref* previous = found->second;
    found->second = object;
    previous->release();
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto found = objects_.find(key);
    return found == objects_.end() ? nullptr : found->second;
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto found = objects_.find(key);
    if (found == objects_.end())
        return;
    Ref* object = found->second;
    // Erased before the release, so a destructor that comes back to this dictionary no longer
    // finds the entry.
    objects_.erase(found);
    object->release();
}

void Dictionary::removeAllObjects() {
    std::map<std::string, Ref*> released;
    released.swap(objects_);
    for (auto& entry : released)
        entry.second->release();
}

// Keys come out in sorted order, as the map keeps them.
std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(objects_.size());
    for (const auto& entry : objects_)
        keys.push_back(entry.first);
    return keys;
}

}  // namespace petal

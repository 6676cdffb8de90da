/*
 * Keeps an ordered list of reference-counted objects and holds one reference for each slot, so an
 * object added twice is retained twice. Nulls are not stored, and an index out of range is ignored
 * or answered with null. Objects leave objects_ before they are released, because a release may
 * destroy the object and run code that comes back to this array.
 */
#include "petal/Array.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>

namespace petal {

Array* Array::create() {
    return createAutoreleased<Array>();
}

Array* Array::create(Ref* first, ...) {
    Array* array = create();
    va_list arguments;
    va_start(arguments, first);
    // The first null ends the list, so a caller must close it with a null pointer; a null first
    // argument gives an empty array.
    for (Ref* object = first; object; object = va_arg(arguments, Ref*))
        array->addObject(object);
    va_end(arguments);
    return array;
}

Array* Array::createWithCapacity(std::size_t capacity) {
    Array* array = create();
    array->objects_.reserve(capacity);
    return array;
}

Array* Array::createWithArray(const Array* other) {
    Array* array = create();
    array->addObjectsFromArray(other);
    return array;
}

Array::~Array() {
    removeAllObjects();
}

void Array::addObject(Ref* object) {
    if (!object)
        return;
    object->retain();
    objects_.push_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
    if (!other || other == this) {
        if (other == this) {
            // Appending to objects_ while looping over it could invalidate the iterators, hence
            // the copy: [a, b] becomes [a, b, a, b].
            std::vector<Ref*> copy = objects_;
            for (Ref* object : copy)
                addObject(object);
        }
        return;
    }
    for (Ref* object : *other)
        addObject(object);
}

void Array::insertObject(Ref* object, std::size_t index) {
    // An index equal to the size is accepted and appends.
    if (!object || index > objects_.size())
        return;
    object->retain();
    objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(index), object);
}

Ref* Array::objectAtIndex(std::size_t index) const {
    return index < objects_.size() ? objects_[index] : nullptr;
}

Ref* Array::lastObject() const {
    return objects_.empty() ? nullptr : objects_.back();
}

Ref* Array::randomObject() const {
    if (objects_.empty())
        return nullptr;
    return objects_[static_cast<std::size_t>(std::rand()) % objects_.size()];
}

bool Array::containsObject(const Ref* object) const {
    return indexOfObject(object) != npos;
}

std::size_t Array::indexOfObject(const Ref* object) const {
    auto found = std::find(objects_.begin(), objects_.end(), object);
    return found == objects_.end() ? npos : static_cast<std::size_t>(found - objects_.begin());
}

void Array::removeObject(Ref* object) {
    // Only the first match goes; a duplicate further on keeps its slot and its reference.
    removeObjectAtIndex(indexOfObject(object));
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index >= objects_.size())
        return;
    Ref* object = objects_[index];
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    object->release();
}

void Array::removeLastObject() {
    if (!objects_.empty())
        removeObjectAtIndex(objects_.size() - 1);
}

void Array::removeAllObjects() {
    std::vector<Ref*> released;
    // After the swap, code run by a release sees an empty array, and whatever it adds is kept.
    released.swap(objects_);
    for (Ref* object : released)
        object->release();
}

void Array::exchangeObjectAtIndex(std::size_t first, std::size_t second) {
    if (first < objects_.size() && second < objects_.size())
        std::swap(objects_[first], objects_[second]);
}

void Array::replaceObjectAtIndex(std::size_t index, Ref* object) {
    if (!object || index >= objects_.size())
        return;
    // Retaining before the release below keeps an object alive when it replaces itself.
    object->retain();
    Ref* previous = objects_[index];
    objects_[index] = object;
    previous->release();
}

}  // namespace petal

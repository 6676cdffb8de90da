#pragma once

#include <cstddef>
#include <vector>

#include "petal/Ref.h"

namespace petal {

// An ordered list of Ref objects; it holds one reference to each element (an object added twice
// is held twice). Indices out of range give null / do nothing.
class Array : public Ref {
public:
    static Array* create();
    // From a list of objects ending in nullptr.
    static Array* create(Ref* first, ...);
    static Array* createWithCapacity(std::size_t capacity);
    static Array* createWithArray(const Array* other);
    ~Array() override;

    bool init() { return true; }

    void addObject(Ref* object);  // null is ignored
    void addObjectsFromArray(const Array* other);
    void insertObject(Ref* object, std::size_t index);
    Ref* objectAtIndex(std::size_t index) const;
    Ref* lastObject() const;
    Ref* randomObject() const;
    std::size_t count() const { return objects_.size(); }
    bool containsObject(const Ref* object) const;
    // The first index of `object`, or npos.
    std::size_t indexOfObject(const Ref* object) const;
    void removeObject(Ref* object);  // the first occurrence
    void removeObjectAtIndex(std::size_t index);
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectAtIndex(std::size_t first, std::size_t second);
    void replaceObjectAtIndex(std::size_t index, Ref* object);

    std::vector<Ref*>::const_iterator begin() const { return objects_.begin(); }
    std::vector<Ref*>::const_iterator end() const { return objects_.end(); }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    std::vector<Ref*> objects_;
};

}  // namespace petal

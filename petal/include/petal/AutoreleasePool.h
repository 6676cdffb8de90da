#pragma once

#include <cstddef>
#include <vector>

namespace petal {

class Ref;

// Holds the references handed over by `Ref::autorelease()` and releases them on `drain()`.
// The director drains the pool after every frame. An object autoreleased twice is released
// twice. Objects autoreleased while draining are kept for the next drain.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object);
    void drain();
    std::size_t size() const { return objects_.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
};

}  // namespace petal

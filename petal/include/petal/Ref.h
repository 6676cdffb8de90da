#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace petal {

// Base of every engine and game object that is shared by reference count.
// A new object starts with one reference owned by its creator. `autorelease()` hands that
// reference to the current autorelease pool, which releases it when the director drains the
// pool after each frame (or when a test drains it). The object is deleted when its count
// reaches zero. Objects are used from the rendering thread only. `liveCount()` tells how many
// exist right now in the whole process (any thread), for leak checks in tests and tools.
class Ref {
public:
    static std::size_t liveCount();
    // Debug builds only (0 and no-ops in release): a number no other object of the process
    // has had, for `ObserverPtr`; 0 for null. `checkAlive` logs and stops the program unless
    // `object` still lives and is the one that had `serial`.
    static std::uint64_t debugSerial(const Ref* object);
    static void checkAlive(const Ref* object, std::uint64_t serial);

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned referenceCount() const { return references_; }
    // A token that expires when this object is deleted: for work that finishes later (on the
    // rendering thread) and must not reach an object that is gone by then.
    std::weak_ptr<const void> watch();

protected:
    Ref();

private:
    unsigned references_ = 1;
    std::shared_ptr<const void> lifeToken_;
};

// Allocates T, runs `init(args...)` and autoreleases it; on a failed set-up deletes it and
// returns null. The usual body of a static `create` factory.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace petal

#pragma once

#include <cstddef>
#include <cstdint>

#include "petal/Ref.h"

namespace petal {

// A pointer to an object that something else owns (the scene graph, a singleton), kept for
// quick access; it holds no reference. In debug builds every use through get(), -> or * checks
// that the object it was set to is still alive, and stops the program with a log line if not;
// in release builds it is a plain pointer. Comparing and testing for null never check, so a
// pointer may still be compared with an object that is leaving.
template <class T>
class ObserverPtr {
public:
    ObserverPtr() = default;
    ObserverPtr(T* object) { *this = object; }  // NOLINT: implicit by design

    ObserverPtr& operator=(T* object) {
        object_ = object;
        ref_ = object;
        serial_ = Ref::debugSerial(ref_);
        return *this;
    }

    T* get() const {
#ifndef NDEBUG
        if (ref_)
            Ref::checkAlive(ref_, serial_);
#endif
        return object_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }  // NOLINT: implicit by design
    explicit operator bool() const { return object_ != nullptr; }

    template <class U>
    friend bool operator==(const ObserverPtr& a, U* b) {
        return a.object_ == b;
    }
    template <class U>
    friend bool operator==(U* a, const ObserverPtr& b) {
        return a == b.object_;
    }
    template <class U>
    friend bool operator!=(const ObserverPtr& a, U* b) {
        return a.object_ != b;
    }
    template <class U>
    friend bool operator!=(U* a, const ObserverPtr& b) {
        return a != b.object_;
    }
    friend bool operator==(const ObserverPtr& a, std::nullptr_t) { return !a.object_; }
    friend bool operator!=(const ObserverPtr& a, std::nullptr_t) { return a.object_ != nullptr; }

private:
    T* object_ = nullptr;
    const Ref* ref_ = nullptr;  // the same object as a Ref, so that a use needs no complete T
    std::uint64_t serial_ = 0;
};

}  // namespace petal

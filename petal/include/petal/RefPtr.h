#pragma once

#include <utility>

#include "petal/Ref.h"

namespace petal {

// Holds one reference to a `Ref` (retained on assignment, released on reset or destruction).
// `adopt` takes over the creator's reference of an object made with `new`; `detach` gives the
// reference up without releasing it (to hand it on, e.g. to the autorelease pool).
template <class T>
class RefPtr {
public:
    static RefPtr adopt(T* object) {
        RefPtr held;
        held.object_ = object;
        return held;
    }

    RefPtr() = default;
    RefPtr(T* object) : object_(object) { retainObject(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            // The old object goes only once this pointer holds the new one, as in reset().
            T* previous = std::exchange(object_, std::exchange(other.object_, nullptr));
            if (previous)
                previous->release();
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object == object_)
            return;
        T* previous = object_;
        object_ = object;
        retainObject();
        if (previous)
            previous->release();
    }

    [[nodiscard]] T* detach() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }  // NOLINT: implicit by design

private:
    void retainObject() {
        if (object_)
            object_->retain();
    }
    void releaseObject() {
        if (object_)
            object_->release();
        object_ = nullptr;
    }

    T* object_ = nullptr;
};

}  // namespace petal

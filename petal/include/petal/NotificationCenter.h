#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "petal/Ref.h"

namespace petal {

// Named notifications delivered synchronously to observers, in the order they were added.
// An observer is a target (not retained: remove it before the target dies) with a callback
// and an optional object filter: an observer with an object hears only posts carrying that
// object or none; an observer without one hears every post of its name. The callback gets the
// posted object (null when none). Adding the same target under the same name twice keeps the
// first. Observers may be added or removed from inside a callback: a removed observer is not
// called again, even later in the same post; one added during a post is first called by the
// next post. Rendering thread only.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* sharedNotificationCenter();

    void addObserver(Ref* target, Callback callback, const std::string& name,
                     Ref* object = nullptr);
    template <class T>
    void addObserver(T* target, void (T::*method)(Ref*), const std::string& name,
                     Ref* object = nullptr) {
        addObserver(
            target, [target, method](Ref* posted) { (target->*method)(posted); }, name, object);
    }

    void removeObserver(Ref* target, const std::string& name);
    // Removes every observer of `target`; returns how many there were.
    int removeAllObservers(Ref* target);

    void postNotification(const std::string& name, Ref* object = nullptr);

    bool hasObserver(Ref* target, const std::string& name) const;

private:
    struct Observer {
        Ref* target;
        Callback callback;
        std::string name;
        Ref* object;
        bool removed = false;
    };

    NotificationCenter() = default;

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace petal

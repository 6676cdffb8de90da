/*
 * Keeps a list of observers, each a target, a name, a callback and an optional object filter, and
 * calls the matching ones when a notification is posted. Observers are held by shared_ptr, so a
 * post can work on its own list while callbacks add or remove entries.
 */
#include "petal/NotificationCenter.h"

#include <algorithm>

namespace petal {

NotificationCenter* NotificationCenter::sharedNotificationCenter() {
    static NotificationCenter* instance = new NotificationCenter();
    return instance;
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(), [&](const auto& observer) {
        return observer->target == target && observer->name == name;
    });
}

// An empty callback is ignored, and so is a second registration of the same target and name, even
// when its object differs.
void NotificationCenter::addObserver(Ref* target, Callback callback, const std::string& name,
                                     Ref* object) {
    if (!callback || hasObserver(target, name))
        return;
    observers_.push_back(
        std::make_shared<Observer>(Observer{target, std::move(callback), name, object}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    auto matches = [&](const std::shared_ptr<Observer>& observer) {
        if (observer->target != target || observer->name != name)
            return false;
        // Marked as well as erased, because a post under way may still hold this observer in its
        // list.
        observer->removed = true;
        return true;
    };
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), matches),
                     observers_.end());
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int count = 0;
    auto matches = [&](const std::shared_ptr<Observer>& observer) {
        if (observer->target != target)
            return false;
        observer->removed = true;
        ++count;
        return true;
    };
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), matches),
                     observers_.end());
    return count;
}

// Matches are collected first, since a callback may change observers_ and invalidate its
// iterators. Observers added meanwhile wait for the next post. A null object on either side
// matches everything.
void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    std::vector<std::shared_ptr<Observer>> listening;
    for (const auto& observer : observers_) {
        if (observer->name == name &&
            (observer->object == nullptr || object == nullptr || observer->object == object))
            listening.push_back(observer);
    }
    for (const auto& observer : listening) {
        if (!observer->removed)
            observer->callback(object);
    }
}

}  // namespace petal

/*
 * Delivers Back and Menu key presses to registered delegates in the order they were added, or to
 * one swallowing delegate alone. Removal only marks an entry. The entry is erased once no dispatch
 * is running, so delegates may add or remove themselves and others from inside a key handler.
 */
#include "petal/KeypadDispatcher.h"

#include <algorithm>

#include "petal/RefPtr.h"

namespace petal {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate, bool swallowsKeys) {
    // Adding a registered delegate again changes nothing, not even its swallow flag; it has to be
    // removed first.
    if (delegate && !isRegistered(delegate))
        delegates_.push_back({delegate, swallowsKeys, false});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (Entry& entry : delegates_) {
        if (entry.delegate == delegate)
            entry.removed = true;
    }
    purgeRemoved();
}

void KeypadDispatcher::removeAllDelegates() {
    for (Entry& entry : delegates_)
        entry.removed = true;
    purgeRemoved();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::any_of(delegates_.begin(), delegates_.end(), [delegate](const Entry& entry) {
        return entry.delegate == delegate && !entry.removed;
    });
}

std::size_t KeypadDispatcher::delegateCount() const {
    return static_cast<std::size_t>(std::count_if(
        delegates_.begin(), delegates_.end(), [](const Entry& entry) { return !entry.removed; }));
}

bool KeypadDispatcher::dispatchKeypadMSG(KeypadKey key) {
    if (!dispatchEvents_)
        return false;
    bool heard = false;
    ++dispatching_;
    // Both values are fixed before the loop, so delegates added by a handler do not hear this key.
    // With no swallower, swallower equals count and no entry is filtered out.
    const std::size_t count = delegates_.size();
    const std::size_t swallower = swallowingIndex();
    for (std::size_t i = 0; i < count; ++i) {
        if (delegates_[i].removed || (swallower < count && i != swallower))
            continue;
        KeypadDelegate* delegate = delegates_[i].delegate;
        // A delegate that is also a Ref stays alive for the duration of its call.
        const RefPtr<Ref> keep = dynamic_cast<Ref*>(delegate);
        heard = true;
        if (key == KeypadKey::Back)
            delegate->keyBackClicked();
        else
            delegate->keyMenuClicked();
    }
    --dispatching_;
    purgeRemoved();
    return heard;
}

// Searches from the back, so the swallower added last wins. For entries A, B (swallows), C it
// returns 1 and only B hears the key.
std::size_t KeypadDispatcher::swallowingIndex() const {
    for (std::size_t i = delegates_.size(); i > 0; --i) {
        const Entry& entry = delegates_[i - 1];
        if (entry.swallows && !entry.removed)
            return i - 1;
    }
    return delegates_.size();
}

void KeypadDispatcher::purgeRemoved() {
    // Erasing here would shift the indexes of a dispatch still in progress; the counter also
    // covers nested dispatches.
    if (dispatching_ > 0)
        return;
    delegates_.erase(std::remove_if(delegates_.begin(), delegates_.end(),
                                    [](const Entry& entry) { return entry.removed; }),
                     delegates_.end());
}

}  // namespace petal

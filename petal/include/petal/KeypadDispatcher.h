#pragma once

#include <vector>

#include "petal/KeypadKey.h"

namespace petal {

// Receives the device's back and menu keys.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

// Hands back and menu keys to every registered delegate, in registration order. A delegate that
// swallows keys (a modal panel over its scene) takes them alone: while one is registered, the
// latest registered of them hears each key and no other delegate does. Delegates may be added
// or removed while a key is dispatched (an added one first hears the next key). A delegate that
// is a Ref is retained while it is being called. With dispatching off (during transitions) keys
// are dropped.
class KeypadDispatcher {
public:
    KeypadDispatcher() = default;
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    // Once; adding it again changes nothing, not even its swallowing.
    void addDelegate(KeypadDelegate* delegate, bool swallowsKeys = false);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    std::size_t delegateCount() const;

    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    // True when at least one delegate heard the key.
    bool dispatchKeypadMSG(KeypadKey key);

private:
    struct Entry {
        KeypadDelegate* delegate;
        bool swallows;
        bool removed;
    };
    // The latest live swallowing delegate's index, or the entry count when there is none.
    std::size_t swallowingIndex() const;
    void purgeRemoved();

    std::vector<Entry> delegates_;
    int dispatching_ = 0;
    bool dispatchEvents_ = true;
};

}  // namespace petal

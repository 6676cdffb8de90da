/*
 * Creates ad network entries and fills them with copies of the given values.
 */
#include "NetworkAdObj.h"

NetworkAdObj* NetworkAdObj::create() {
    return petal::createAutoreleased<NetworkAdObj>();
}

NetworkAdObj* NetworkAdObj::create(const std::string& name, int id, int priority,
                                   const std::string& type) {
    return petal::createAutoreleased<NetworkAdObj>(name, id, priority, type);
}

// Accepts any values unchecked and always returns true. An entry made without arguments keeps
// empty texts and zeros instead.
bool NetworkAdObj::init(const std::string& name, int id, int priority, const std::string& type) {
    adName = name;
    adID = id;
    adPriority = priority;
    adType = type;
    return true;
}

NetworkAdObj* networkAdObj(const std::string& name, int id, int priority, const std::string& type) {
    return NetworkAdObj::create(name, id, priority, type);
}

#pragma once

#include <map>
#include <string>
#include <vector>

#include "petal/Ref.h"

namespace petal {

// String keys to Ref objects; it holds one reference to each value. Keys are kept sorted.
class Dictionary : public Ref {
public:
    static Dictionary* create();
    ~Dictionary() override;

    bool init() { return true; }

    // Replaces (and releases) an earlier value under the key; null removes the key.
    void setObject(Ref* object, const std::string& key);
    Ref* objectForKey(const std::string& key) const;  // null when absent
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    std::size_t count() const { return objects_.size(); }
    std::vector<std::string> allKeys() const;

    std::map<std::string, Ref*>::const_iterator begin() const { return objects_.begin(); }
    std::map<std::string, Ref*>::const_iterator end() const { return objects_.end(); }

private:
    std::map<std::string, Ref*> objects_;
};

}  // namespace petal

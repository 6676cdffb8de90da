#pragma once

#include <string>

#include "petal/Ref.h"

// One network entry of an ad configuration: the network's configuration name ("CHARTBOOST"),
// its index in its list, its priority (smaller comes first) and its ad type ("Interstitial",
// "Banner" or "Video"). The entry keeps its own copies of the texts.
class NetworkAdObj : public petal::Ref {
public:
    static NetworkAdObj* create();
    static NetworkAdObj* create(const std::string& name, int id, int priority,
                                const std::string& type);

    bool init() { return true; }
    bool init(const std::string& name, int id, int priority, const std::string& type);

    virtual const char* getAdName() const { return adName.c_str(); }
    virtual void setAdName(const std::string& name) { adName = name; }
    virtual int getAdID() const { return adID; }
    virtual void setAdID(int id) { adID = id; }
    virtual int getAdPriority() const { return adPriority; }
    virtual void setAdPriority(int priority) { adPriority = priority; }
    virtual const char* getAdType() const { return adType.c_str(); }
    virtual void setAdType(const std::string& type) { adType = type; }

private:
    std::string adName;
    int adID = 0;
    int adPriority = 0;
    std::string adType;
};

// A filled entry, released automatically unless retained.
NetworkAdObj* networkAdObj(const std::string& name, int id, int priority, const std::string& type);

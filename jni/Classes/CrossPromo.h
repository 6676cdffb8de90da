#pragma once

#include <cstdint>
#include <string>

#include "petal/Ref.h"
#include "petal/RefPtr.h"
#include "petal/String.h"

// One promoted game: its order of promotion (lower first), display name, where its icon comes
// from (a web address for entries from the configuration service, an asset path for built-in
// ones), the icon file actually drawn, the market page to open, the configuration service's key
// for it (empty for built-in entries) and its application package. Every text is a string object
// of its own; the record holds one reference to each, and a setter keeps the new one (a null
// text reads as empty).
class CrossPromo : public petal::Ref {
public:
    static CrossPromo* create(int32_t priority, const std::string& name,
                              const std::string& imageUrl, const std::string& localImagePath,
                              const std::string& marketUrl,
                              const std::string& gameImplementationKey,
                              const std::string& packageName);

    virtual int32_t getPriority() const { return priority_; }
    virtual void setPriority(int32_t priority) { priority_ = priority; }
    virtual petal::String* getName() const { return name_; }
    virtual void setName(petal::String* name) { name_ = name; }
    virtual petal::String* getImageUrl() const { return imageUrl_; }
    virtual void setImageUrl(petal::String* url) { imageUrl_ = url; }
    virtual petal::String* getLocalImagePath() const { return localImagePath_; }
    virtual void setLocalImagePath(petal::String* path) { localImagePath_ = path; }
    virtual petal::String* getMarketUrl() const { return marketUrl_; }
    virtual void setMarketUrl(petal::String* url) { marketUrl_ = url; }
    virtual petal::String* getGameImplementationKey() const { return gameImplementationKey_; }
    virtual void setGameImplementationKey(petal::String* key) { gameImplementationKey_ = key; }
    virtual petal::String* getPackageName() const { return packageName_; }
    virtual void setPackageName(petal::String* name) { packageName_ = name; }
    // Always succeeds.
    virtual bool init(int32_t priority, const std::string& name, const std::string& imageUrl,
                      const std::string& localImagePath, const std::string& marketUrl,
                      const std::string& gameImplementationKey, const std::string& packageName);

    // The texts as plain strings, empty when a setter cleared one.
    const std::string& name() const { return text(name_); }
    const std::string& imageUrl() const { return text(imageUrl_); }
    const std::string& localImagePath() const { return text(localImagePath_); }
    const std::string& marketUrl() const { return text(marketUrl_); }
    const std::string& gameImplementationKey() const { return text(gameImplementationKey_); }
    const std::string& packageName() const { return text(packageName_); }

private:
    static const std::string& text(const petal::RefPtr<petal::String>& value);

    int32_t priority_ = 0;
    petal::RefPtr<petal::String> name_;
    petal::RefPtr<petal::String> imageUrl_;
    petal::RefPtr<petal::String> localImagePath_;
    petal::RefPtr<petal::String> marketUrl_;
    petal::RefPtr<petal::String> gameImplementationKey_;
    petal::RefPtr<petal::String> packageName_;
};

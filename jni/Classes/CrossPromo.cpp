/*
 * Fills a promotion record by wrapping each text in a string object that the record then holds,
 * and reads those texts back as plain strings.
 */
#include "CrossPromo.h"

CrossPromo* CrossPromo::create(int32_t priority, const std::string& name,
                               const std::string& imageUrl, const std::string& localImagePath,
                               const std::string& marketUrl,
                               const std::string& gameImplementationKey,
                               const std::string& packageName) {
    return petal::createAutoreleased<CrossPromo>(priority, name, imageUrl, localImagePath,
                                                 marketUrl, gameImplementationKey, packageName);
}

bool CrossPromo::init(int32_t priority, const std::string& name, const std::string& imageUrl,
                      const std::string& localImagePath, const std::string& marketUrl,
                      const std::string& gameImplementationKey, const std::string& packageName) {
    priority_ = priority;
    name_ = petal::String::create(name);
    imageUrl_ = petal::String::create(imageUrl);
    localImagePath_ = petal::String::create(localImagePath);
    marketUrl_ = petal::String::create(marketUrl);
    gameImplementationKey_ = petal::String::create(gameImplementationKey);
    packageName_ = petal::String::create(packageName);
    return true;
}

const std::string& CrossPromo::text(const petal::RefPtr<petal::String>& value) {
    // Static because a reference to it is returned; a local would be gone by then. In the other
    // case the reference points into the held string object, so it should not be kept across a
    // setter call.
    static const std::string empty;
    return value ? value->getString() : empty;
}

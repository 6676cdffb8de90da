/*
 * Builds hair items through the shared item helper and derives both picture paths from one image
 * name, so both folders need a file of that name.
 */
#include "Hair.h"

Hair* Hair::create() {
    return petal::createAutoreleased<Hair>();
}

Hair* Hair::create(const std::string& name, const std::string& category,
                   const std::string& imageName) {
    return createItem<Hair>(name, category, imageName);
}

petal::String* Hair::getInGameImageName() {
    return pathWithImageName("4_DressupMode/Dressup/Hair/%s.png");
}

petal::String* Hair::getGridImageName() {
    return pathWithImageName("4_DressupMode/Dressup_Grid/Hair/%s.png");
}

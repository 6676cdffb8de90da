/*
 * Creates necklace items through the shared item helpers and builds their two picture paths by
 * putting the image name into a folder pattern.
 */
#include "Neclace.h"

Neclace* Neclace::create() {
    return petal::createAutoreleased<Neclace>();
}

Neclace* Neclace::create(const std::string& name, const std::string& category,
                         const std::string& imageName) {
    return createItem<Neclace>(name, category, imageName);
}

petal::String* Neclace::getInGameImageName() {
    return pathWithImageName("4_DressupMode/Dressup/Neclace/%s.png");
}

petal::String* Neclace::getGridImageName() {
    return pathWithImageName("4_DressupMode/Dressup_Grid/Neclace/%s.png");
}

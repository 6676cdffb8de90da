/*
 * Builds eye shades through the shared item helpers and gives each one its two picture paths, both
 * made from the item's image name and a folder pattern.
 */
#include "Eyeshade.h"

Eyeshade* Eyeshade::create() {
    return petal::createAutoreleased<Eyeshade>();
}

Eyeshade* Eyeshade::create(const std::string& name, const std::string& category,
                           const std::string& imageName) {
    return createItem<Eyeshade>(name, category, imageName);
}

petal::String* Eyeshade::getInGameImageName() {
    return pathWithImageName("3_MakeupMode/Makeup/Eyeshades/%s.png");
}

petal::String* Eyeshade::getGridImageName() {
    return pathWithImageName("3_MakeupMode/Makeup_Grid/Eyeshades/%s.png");
}

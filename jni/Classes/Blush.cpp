/*
 * Supplies what sets a blush apart from other items: two path patterns, whose %s pathWithImageName
 * fills with the item's own image name.
 */
#include "Blush.h"

Blush* Blush::create() {
    return petal::createAutoreleased<Blush>();
}

Blush* Blush::create(const std::string& name, const std::string& category,
                     const std::string& imageName) {
    return createItem<Blush>(name, category, imageName);
}

petal::String* Blush::getInGameImageName() {
    return pathWithImageName("3_MakeupMode/Makeup/Blushon/%s.png");
}

petal::String* Blush::getGridImageName() {
    return pathWithImageName("3_MakeupMode/Makeup_Grid/Blushon/%s.png");
}

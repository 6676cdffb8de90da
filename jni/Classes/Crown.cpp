/*
 * Builds crown items and gives the two picture paths of each, which differ only in their folder;
 * the longer create also stores a starting position, skipped when no item was made.
 */
#include "Crown.h"

Crown* Crown::create() {
    return petal::createAutoreleased<Crown>();
}

Crown* Crown::create(const std::string& name, const std::string& category,
                     const std::string& imageName, const petal::Point& position) {
    Crown* crown = createItem<Crown>(name, category, imageName);
    if (crown != nullptr) {
        crown->setPosition(position);
    }
    return crown;
}

petal::String* Crown::getInGameImageName() {
    return pathWithImageName("4_DressupMode/Dressup/Crown/%s.png");
}

petal::String* Crown::getGridImageName() {
    return pathWithImageName("4_DressupMode/Dressup_Grid/Crown/%s.png");
}

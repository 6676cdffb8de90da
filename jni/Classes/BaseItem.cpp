/*
 * Builds items through the shared creation template and makes picture paths by filling a format
 * with the image name.
 */
#include "BaseItem.h"

BaseItem* BaseItem::create() {
    return petal::createAutoreleased<BaseItem>();
}

BaseItem* BaseItem::create(const std::string& name, const std::string& category,
                           const std::string& imageName) {
    return createItem<BaseItem>(name, category, imageName);
}

bool BaseItem::init() {
    return true;
}

petal::String* BaseItem::getInGameImageName() {
    return petal::String::create("");
}

petal::String* BaseItem::getGridImageName() {
    return petal::String::create("");
}

petal::String* BaseItem::pathWithImageName(const char* format) const {
    std::string path = format;
    const std::size_t slot = path.find("%s");
    // Just the first "%s" is replaced: "a/%s.png" with "hat" gives "a/hat.png". A format without
    // one is returned unchanged.
    if (slot != std::string::npos) {
        path.replace(slot, 2, imageName ? imageName->getString() : std::string());
    }
    return petal::String::create(path);
}

void BaseItem::assignTexts(const std::string& newName, const std::string& newCategory,
                           const std::string& newImageName) {
    // The fresh texts are autoreleased; the members' own references keep them alive.
    name = petal::String::create(newName);
    category = petal::String::create(newCategory);
    imageName = petal::String::create(newImageName);
}

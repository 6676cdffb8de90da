#pragma once

#include <string>

#include "petal/Ref.h"
#include "petal/RefPtr.h"
#include "petal/String.h"

// One thing the player can put on the girl. It knows its identity, its kind as text and the
// image name that the kind's two picture paths (grid thumbnail, picture on the girl) are made
// from. The base itself has no pictures: both paths are empty texts.
class BaseItem : public petal::Ref {
public:
    static BaseItem* create();
    static BaseItem* create(const std::string& name, const std::string& category,
                            const std::string& imageName);

    virtual bool init();
    // New autoreleased texts; the kinds fill their path formats with the image name.
    virtual petal::String* getInGameImageName();
    virtual petal::String* getGridImageName();

    petal::String* getName() const { return name; }
    petal::String* getCategory() const { return category; }
    petal::String* getImageName() const { return imageName; }
    // Each keeps one reference to the new text and releases the old one.
    void setName(petal::String* text) { name = text; }
    void setCategory(petal::String* text) { category = text; }
    void setImageName(petal::String* text) { imageName = text; }

protected:
    // A new empty T, set up and autoreleased, holding the three texts; null if set-up fails.
    template <class T>
    static T* createItem(const std::string& name, const std::string& category,
                         const std::string& imageName) {
        T* item = petal::createAutoreleased<T>();
        if (item != nullptr) {
            item->assignTexts(name, category, imageName);
        }
        return item;
    }
    // `format` with its "%s" replaced by the image name (an empty name when there is none).
    petal::String* pathWithImageName(const char* format) const;
    void assignTexts(const std::string& newName, const std::string& newCategory,
                     const std::string& newImageName);

private:
    petal::RefPtr<petal::String> name;
    petal::RefPtr<petal::String> category;
    petal::RefPtr<petal::String> imageName;
};

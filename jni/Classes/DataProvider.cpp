/*
 * Builds the wardrobe's items from numbered names: hair has its own list of numbers, while the
 * other kinds share one loop from 1 to 10. The numbered name, such as "blush_3", is passed as both
 * item name and image name, so changing a prefix also changes which pictures are looked up.
 */
#include "DataProvider.h"

#include <string>

#include "Blush.h"
#include "Crown.h"
#include "Eyeshade.h"
#include "Hair.h"
#include "Lipstick.h"
#include "Neclace.h"

namespace {

// "prefix_1" … "prefix_10" through `make`, which creates one item from its name.
template <class Make>
petal::Array* numberedItems(const std::string& prefix, Make make) {
    petal::Array* items = petal::Array::create();
    for (int number = 1; number <= 10; ++number) {
        items->addObject(make(prefix + "_" + std::to_string(number)));
    }
    return items;
}

template <class Kind>
petal::Array* itemsOfKind(const std::string& prefix, const std::string& category) {
    // Capturing the category by reference is enough, since numberedItems calls the lambda only
    // before it returns.
    return numberedItems(prefix, [&category](const std::string& name) {
        return Kind::create(name, category, name);
    });
}

}  // namespace

petal::Array* DataProvider::getHairData() {
    // There is no hair number 2: the styles run 1, 3, 4, … 11.
    petal::Array* items = petal::Array::create();
    for (int number : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        const std::string name = "hair_" + std::to_string(number);
        items->addObject(Hair::create(name, "Hair", name));
    }
    return items;
}

petal::Array* DataProvider::getCrownsData() {
    // A crown also needs a position, which the three-argument create call in itemsOfKind cannot
    // pass, so it brings its own lambda.
    return numberedItems("crown", [](const std::string& name) {
        return Crown::create(name, "Crown", name, petal::Point(0, 0));
    });
}

petal::Array* DataProvider::getNeclacesData() {
    return itemsOfKind<Neclace>("neclace", "Neclace");
}

petal::Array* DataProvider::getEyeshadesData() {
    return itemsOfKind<Eyeshade>("eyeshade", "EyeShade");
}

petal::Array* DataProvider::getBlushesData() {
    return itemsOfKind<Blush>("blush", "Blush");
}

petal::Array* DataProvider::getLipsticksData() {
    return itemsOfKind<Lipstick>("lipstick", "Lipstick");
}

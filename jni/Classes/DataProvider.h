#pragma once

#include "petal/Array.h"

// The built-in wardrobe. Each operation returns a new autoreleased array of newly created items
// of one kind, ten each, in the order the item grid shows them; every item's image name is its
// name and every crown starts at (0, 0).
class DataProvider {
public:
    static petal::Array* getHairData();
    static petal::Array* getCrownsData();
    static petal::Array* getNeclacesData();
    static petal::Array* getEyeshadesData();
    static petal::Array* getBlushesData();
    static petal::Array* getLipsticksData();
};

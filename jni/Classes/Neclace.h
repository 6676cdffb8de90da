#pragma once

#include <string>

#include "BaseItem.h"

// A necklace: its pictures are "4_DressupMode/Dressup/Neclace/%s.png" on the girl and
// "4_DressupMode/Dressup_Grid/Neclace/%s.png" in the grid.
class Neclace : public BaseItem {
public:
    static Neclace* create();
    static Neclace* create(const std::string& name, const std::string& category,
                           const std::string& imageName);

    petal::String* getInGameImageName() override;
    petal::String* getGridImageName() override;
};

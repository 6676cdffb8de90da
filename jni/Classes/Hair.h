#pragma once

#include <string>

#include "BaseItem.h"

// A hair style: its pictures are "4_DressupMode/Dressup/Hair/%s.png" on the girl and
// "4_DressupMode/Dressup_Grid/Hair/%s.png" in the grid.
class Hair : public BaseItem {
public:
    static Hair* create();
    static Hair* create(const std::string& name, const std::string& category,
                        const std::string& imageName);

    petal::String* getInGameImageName() override;
    petal::String* getGridImageName() override;
};

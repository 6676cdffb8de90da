#pragma once

#include <string>

#include "BaseItem.h"

// A blush: its pictures are "3_MakeupMode/Makeup/Blushon/%s.png" on the girl and
// "3_MakeupMode/Makeup_Grid/Blushon/%s.png" in the grid.
class Blush : public BaseItem {
public:
    static Blush* create();
    static Blush* create(const std::string& name, const std::string& category,
                         const std::string& imageName);

    petal::String* getInGameImageName() override;
    petal::String* getGridImageName() override;
};

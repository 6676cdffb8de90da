#pragma once

#include <string>

#include "BaseItem.h"

// An eye shade: its pictures are "3_MakeupMode/Makeup/Eyeshades/%s.png" on the girl and
// "3_MakeupMode/Makeup_Grid/Eyeshades/%s.png" in the grid.
class Eyeshade : public BaseItem {
public:
    static Eyeshade* create();
    static Eyeshade* create(const std::string& name, const std::string& category,
                            const std::string& imageName);

    petal::String* getInGameImageName() override;
    petal::String* getGridImageName() override;
};

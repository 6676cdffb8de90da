#pragma once

#include <string>

#include "BaseItem.h"
#include "petal/Geometry.h"

// A crown: its pictures are "4_DressupMode/Dressup/Crown/%s.png" on the girl and
// "4_DressupMode/Dressup_Grid/Crown/%s.png" in the grid. It also remembers where the player put
// it, in the coordinates of the dress-up and end scenes' background; (0, 0) until then.
class Crown : public BaseItem {
public:
    static Crown* create();
    static Crown* create(const std::string& name, const std::string& category,
                         const std::string& imageName, const petal::Point& position);

    petal::String* getInGameImageName() override;
    petal::String* getGridImageName() override;

    void setPosition(const petal::Point& newPosition) { position = newPosition; }
    petal::Point getPosition() const { return position; }

private:
    petal::Point position;
};

#pragma once

#include <cstdint>

#include "BaseItem.h"
#include "Blush.h"
#include "Crown.h"
#include "Eyeshade.h"
#include "Hair.h"
#include "Lipstick.h"
#include "Neclace.h"
#include "petal/RefPtr.h"

class CharacterLayer;

// The girl's current look: her layered picture, the stage of play that decides how newly chosen
// items appear on her, and the six chosen items. A chosen item is the catalogue's own object
// (never a copy), held by one reference; none until chosen. The item fields of the base are unused.
class Player : public BaseItem {
public:
    static Player* create();
    ~Player() override;

    // Gives the player a new character layer.
    bool init() override;

    CharacterLayer* getCharacterLayer() const { return characterLayer.get(); }
    // Keeps one reference to `layer` (may be null) and releases the previous one.
    void setCharacterLayer(CharacterLayer* layer);

    // The stages of play `currentStage` takes.
    static constexpr int32_t kMenuStage = -1;  // the title and the photograph
    static constexpr int32_t kMakeupStage = 1;
    static constexpr int32_t kDressupStage = 2;

    // A new game's look: none of the six items chosen. The stage and the picture stay.
    void clearChosenItems();

    int32_t currentStage = 0;
    petal::RefPtr<Hair> hair;
    petal::RefPtr<Neclace> neclace;
    petal::RefPtr<Crown> crown;
    petal::RefPtr<Eyeshade> eyeshade;
    petal::RefPtr<Lipstick> lipstick;
    petal::RefPtr<Blush> blush;

private:
    petal::RefPtr<CharacterLayer> characterLayer;
};

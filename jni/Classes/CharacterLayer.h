#pragma once

#include "petal/Layer.h"
#include "petal/ObserverPtr.h"
#include "petal/Sprite.h"

class BaseItem;

// The girl as a stack of sprites: the body with her face, and on it (bottom to top) blush, eye
// shade, lipstick, eyes, hair and necklace. A fresh layer shows body, eyes and the default
// lipstick only. The replace operations swap one cosmetic layer for the picture of the item the
// game manager's player has chosen; with nothing chosen they leave it alone, except the hair,
// which then shows its default style. Newly chosen blush and eye shade slide up into place in the
// makeup stage (1), a newly chosen necklace in the dress-up stage (2); everything else is placed
// at once. The layer keeps no record of what it shows. Two more sprites keep her alive: an idle
// blink every few seconds (closed lids in the colour of the eye shade she wears, on the open eyes
// and so under her hair) and a short sparkle over her eyes after every item put on her or
// `react()`, with a smile in the colours of the lipstick she wears over her lips; neither shows
// while a scene lays a picture of its own over both eyes (the face mask scene's closed eyes).
// Rendering thread only.
class CharacterLayer : public petal::Layer {
public:
    static CharacterLayer* create();
    // The same as create().
    static CharacterLayer* node();

    bool init() override;
    // A layer shown again (the player's own girl, in every soap scene) lost its actions when the
    // scene it left was cleaned up: she enters with her eyes open and blinking again.
    void onEnter() override;

    // Builds the default look; run once by init().
    void addDefaultCharacterValues();
    void replaceHairSprite();
    void replaceNeclaceSprite();
    void replaceBlushesSprite();
    void replaceEyeShadesSprite();
    void replaceLipstickSprite();
    // Necklace, blush, eye shade, lipstick, then hair.
    void updateCharacterLayer();
    // The short happy reaction: a sparkle in her eyes and a smile for about a second.
    void react();
    // Stops the idle blink, her eyes open: she holds still for a photograph.
    void holdStill();
    // Her pose for the photograph: held still, beaming with sparkling eyes until the layer goes.
    void pose();
    // The girl as drawn: her body picture's box, in the coordinates of the layer's parent. (The
    // layer's own box is the window's size placed at her centre line, or the background's once a
    // scene has placed her.)
    petal::Rect getBodyBox() const;

    // The sprites currently on the body (owned by the scene graph).
    petal::ObserverPtr<petal::Sprite> characterSprite;
    petal::ObserverPtr<petal::Sprite> hairSprite;
    petal::ObserverPtr<petal::Sprite> neclaceSprite;
    petal::ObserverPtr<petal::Sprite> eyeshadeSprite;
    petal::ObserverPtr<petal::Sprite> lipstickSprite;
    petal::ObserverPtr<petal::Sprite> blushSprite;
    // Her closed lids, a child of the open eyes, and the sparkle, a child of this layer over her
    // eyes: hidden between blinks and reactions.
    petal::ObserverPtr<petal::Sprite> blinkSprite;
    petal::ObserverPtr<petal::Sprite> sparkleSprite;
    // Her smile during a reaction: a child of the lipstick's sprite with this tag.
    static constexpr int kSmileTag = 0x5311;

private:
    void smile();
    void addLivelyEyes();
    void startBlinking();
    void blink();
    void endBlink();
    // The eyes' centre in this layer's coordinates.
    petal::Point eyesOnLayer() const;
    bool heldStill = false;
    bool posing = false;
    // The open eyes on the body; they never change.
    petal::ObserverPtr<petal::Sprite> eyesSprite;
    // True while a visible child of this layer other than the girl's own covers both eyes.
    bool eyesCoveredByScene() const;
    // A point at fractions of the body's content size.
    petal::Point onBody(double x, double y) const;
    petal::Sprite* addToBody(const char* path, const petal::Point& position, int zOrder,
                             bool visible);
    // Takes `current` off the body and puts the chosen item's picture there at `position`.
    petal::Sprite* swapIn(petal::ObserverPtr<petal::Sprite>& current, BaseItem* chosen, int zOrder,
                          const petal::Point& position);
    // Slides `sprite` to `place` in 0.5 s when the player is in `slideStage`, else puts it there.
    void moveIntoPlace(petal::Sprite* sprite, const petal::Point& place, int slideStage);
};

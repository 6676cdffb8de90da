#include "Player.h"

#if __has_include("CharacterLayer.h")
#include "CharacterLayer.h"

namespace {
CharacterLayer* newCharacterLayer() {
    return CharacterLayer::create();
}
void retainLayer(CharacterLayer* layer) {
    if (layer != nullptr) {
        layer->retain();
    }
}
void releaseLayer(CharacterLayer* layer) {
    if (layer != nullptr) {
        layer->release();
    }
}
}  // namespace
#else
// Until the layered girl is part of the library the player has no picture.
namespace {
CharacterLayer* newCharacterLayer() {
    return nullptr;
}
void retainLayer(CharacterLayer*) {}
void releaseLayer(CharacterLayer*) {}
}  // namespace
#endif

Player* Player::create() {
    return petal::createAutoreleased<Player>();
}

Player::~Player() {
    releaseLayer(characterLayer);
}

bool Player::init() {
    if (!BaseItem::init()) {
        return false;
    }
    setCharacterLayer(newCharacterLayer());
    return true;
}

void Player::setCharacterLayer(CharacterLayer* layer) {
    if (layer == characterLayer) {
        return;
    }
    retainLayer(layer);
    releaseLayer(characterLayer);
    characterLayer = layer;
}

#include "Player.h"

#include "CharacterLayer.h"

namespace {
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
    setCharacterLayer(CharacterLayer::create());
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

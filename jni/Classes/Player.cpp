/*
 * Sets up the base item first, then gives the player a fresh character layer.
 */
#include "Player.h"

#include "CharacterLayer.h"

Player* Player::create() {
    return petal::createAutoreleased<Player>();
}

Player::~Player() = default;

bool Player::init() {
    if (!BaseItem::init()) {
        return false;
    }
    setCharacterLayer(CharacterLayer::create());
    return true;
}

void Player::clearChosenItems() {
    // Assigning null drops just this player's reference; other holders keep the item.
    hair = nullptr;
    neclace = nullptr;
    crown = nullptr;
    eyeshade = nullptr;
    lipstick = nullptr;
    blush = nullptr;
}

void Player::setCharacterLayer(CharacterLayer* layer) {
    characterLayer = layer;
}

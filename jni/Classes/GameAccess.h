#pragma once

#include "GameManager.h"
#include "Player.h"

// Short ways to the game's singleton and its player, for the scenes and layers that use them on
// nearly every line.
inline GameManager* game() {
    return GameManager::sharedGameManager();
}

inline Player* player() {
    return game()->player;
}

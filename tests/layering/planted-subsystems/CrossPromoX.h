#pragma once

// Planted for the subsystem check: a kit file that reaches a gameplay scene, through a header of
// the kit that is fine on its own.
#include "CrossPromo.h"
#include "EndGameScene.h"

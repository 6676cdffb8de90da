#pragma once

// Planted for the subsystem check: a model class reaching a scene.
#include "BaseItem.h"
#include "BaseScene.h"

#pragma once

// Planted for the subsystem check: the bridge reaching a scene.
#include "HostBridge.h"
#include "LoadingScene.h"

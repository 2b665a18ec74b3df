#include "game/Terrain.h"

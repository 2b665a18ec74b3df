#include "render/TileSheet.h"

#pragma once

#include "core/Class.h"

// A 2-D map of tiles in layers.
class UPaperTileMap : public UObject
{
    DECLARE_CLASS(UPaperTileMap, UObject)
};

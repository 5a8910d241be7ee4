#pragma once

#include "assets/DataAsset.h"

// The description of the board. Only the tile-map kind makes a board.
class UGridData : public UDataAsset
{
    DECLARE_CLASS(UGridData, UDataAsset)
public:
};

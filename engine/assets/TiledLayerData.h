#pragma once

#include "assets/TiledFieldReader.h"
#include "core/CoreTypes.h"

#include <cstddef>
#include <vector>

// Reads the cells of a tile layer, row by row: a JSON array of global tile ids, or base64 text of
// little-endian 32-bit ids, plain or compressed with zlib or gzip. CellCount is the layer's width ×
// height, already bounded by the caller; data that does not hold exactly that many cells is refused
// before more than the layer's size is allocated. The flip bits stay in the ids.
bool ReadTiledLayerData(const FTiledFieldReader& Layer, int32 Width, size_t CellCount,
                        std::vector<uint32>& Cells);

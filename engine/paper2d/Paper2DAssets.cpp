/*
 * Ties the two Tiled file extensions to the static functions that build objects from them.
 */
#include "paper2d/Paper2DAssets.h"

#include "assets/AssetManager.h"
#include "paper2d/PaperTileMap.h"
#include "paper2d/PaperTileSet.h"

void RegisterPaper2DAssetLoaders(FAssetManager& Assets)
{
    Assets.RegisterLoader(".tmj", &UPaperTileMap::LoadTiled);
    Assets.RegisterLoader(".tsj", &UPaperTileSet::LoadTiled);
}

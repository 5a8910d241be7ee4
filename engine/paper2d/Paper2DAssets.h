#pragma once

class FAssetManager;

// Teaches the asset manager the 2-D layer's files: Tiled maps (.tmj) become tile maps, Tiled tile sets
// (.tsj) tile sets.
void RegisterPaper2DAssetLoaders(FAssetManager& Assets);

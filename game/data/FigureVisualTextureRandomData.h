#pragma once

#include "game/data/AssetLoadingObject.h"
#include "game/data/FigureVisualTextureData.h"

#include <vector>

// A figure that shows one of several textures, drawn anew each time it is set up.
class UFigureVisualTextureRandomData : public UFigureVisualTextureData, public IAssetLoadingObject
{
    DECLARE_CLASS(UFigureVisualTextureRandomData, UFigureVisualTextureData)
public:
    const std::vector<TSoftObjectPtr<UTexture2D>>& GetTextures() const { return Textures; }

    // Empty when there are no textures.
    TSoftObjectPtr<UTexture2D> GetTexture() const override;
    void Load() override;

private:
    std::vector<TSoftObjectPtr<UTexture2D>> Textures;
};

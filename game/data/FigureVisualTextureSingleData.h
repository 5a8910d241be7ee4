#pragma once

#include "game/data/AssetLoadingObject.h"
#include "game/data/FigureVisualTextureData.h"

// A figure that always shows one texture.
class UFigureVisualTextureSingleData : public UFigureVisualTextureData, public IAssetLoadingObject
{
    DECLARE_CLASS(UFigureVisualTextureSingleData, UFigureVisualTextureData)
public:
    // Also the accessor of Texture.
    TSoftObjectPtr<UTexture2D> GetTexture() const override { return Texture; }
    void Load() override;

private:
    TSoftObjectPtr<UTexture2D> Texture;
};

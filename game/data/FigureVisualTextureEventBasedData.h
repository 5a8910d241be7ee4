#pragma once

#include "game/data/AssetLoadingObject.h"
#include "game/data/FigureVisualTextureData.h"

// A figure whose texture follows the accumulated combo: the figure looks up the entry for the current
// event itself and falls back to GetTexture when there is none.
class UFigureVisualTextureEventBasedData : public UFigureVisualTextureData, public IAssetLoadingObject
{
    DECLARE_CLASS(UFigureVisualTextureEventBasedData, UFigureVisualTextureData)
public:
    const TOrderedMap<EFigureVisualTextureEvent, TSoftObjectPtr<UTexture2D>>& GetTextures() const
    {
        return Textures;
    }

    // The texture of a random entry, in the map's order; empty when there are none.
    TSoftObjectPtr<UTexture2D> GetTexture() const override;
    void Load() override;

private:
    TOrderedMap<EFigureVisualTextureEvent, TSoftObjectPtr<UTexture2D>> Textures;
};

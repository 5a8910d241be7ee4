#pragma once

#include "assets/DataAsset.h"
#include "assets/SoftObjectPtr.h"
#include "assets/Texture2D.h"
#include "game/data/AssetLoadingObject.h"

// A booster of the panel. Content picks a concrete kind.
class UBoosterData : public UDataAsset, public IAssetLoadingObject
{
    DECLARE_CLASS(UBoosterData, UDataAsset)
public:
    const TSoftObjectPtr<UTexture2D>& GetTexture() const { return Texture; }
    // Uses at the start of a level.
    int32 GetNumDefault() const { return NumDefault; }

    void Load() override;

private:
    TSoftObjectPtr<UTexture2D> Texture;
    int32 NumDefault = 1;
};

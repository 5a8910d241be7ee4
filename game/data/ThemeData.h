/*
 * Ties a level's picture, music and sounds together as one data asset. The getters for the picture
 * and music hand out soft references, which may still be unloaded until Load has run.
 */
#pragma once

#include "assets/DataAsset.h"
#include "assets/SoftObjectPtr.h"
#include "assets/Texture2D.h"
#include "audio/SoundCue.h"
#include "game/data/AssetLoadingObject.h"

#include <vector>

class USoundThemeData;

// The look and sound of a level.
class UThemeData : public UDataAsset, public IAssetLoadingObject
{
    DECLARE_CLASS(UThemeData, UDataAsset)
public:
    const TSoftObjectPtr<UTexture2D>& GetBackgroundTexture() const { return BackgroundTexture; }
    const std::vector<TSoftObjectPtr<USoundCue>>& GetMusic() const { return Music; }
    USoundThemeData* GetSound() const { return Sound; }

    void Load() override;

private:
    TSoftObjectPtr<UTexture2D> BackgroundTexture;
    std::vector<TSoftObjectPtr<USoundCue>> Music;
    // A direct pointer, so Load has no soft reference to resolve here; null until content sets it.
    USoundThemeData* Sound = nullptr;
};

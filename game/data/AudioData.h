#pragma once

#include "assets/DataAsset.h"
#include "assets/SoftObjectPtr.h"
#include "audio/SoundClass.h"
#include "audio/SoundMix.h"
#include "game/data/AssetLoadingObject.h"

// The sound classes the settings switch off, and the mix content applies to them.
class UAudioData : public UDataAsset, public IAssetLoadingObject
{
    DECLARE_CLASS(UAudioData, UDataAsset)
public:
    const TSoftObjectPtr<USoundMix>& GetSoundMix() const { return SoundMix; }
    const TSoftObjectPtr<USoundClass>& GetSound() const { return Sound; }
    const TSoftObjectPtr<USoundClass>& GetMusic() const { return Music; }

    void Load() override;

private:
    TSoftObjectPtr<USoundMix> SoundMix;
    TSoftObjectPtr<USoundClass> Sound;
    TSoftObjectPtr<USoundClass> Music;
};

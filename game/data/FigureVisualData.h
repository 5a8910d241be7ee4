#pragma once

#include "assets/DataAsset.h"
#include "game/data/AssetLoadingObject.h"
#include "game/data/FigureParticleInfo.h"

#include <vector>

class UFigureVisualTextureData;

// The look of a kind of figure: its texture provider and the particles of each way it can be destroyed.
class UFigureVisualData : public UDataAsset, public IAssetLoadingObject
{
    DECLARE_CLASS(UFigureVisualData, UDataAsset)
public:
    UFigureVisualTextureData* GetTextureData() const { return TextureData; }
    const std::vector<FFigureParticleInfo>& GetParticleOnDestroy() const { return ParticleOnDestroy; }
    const std::vector<FFigureParticleInfo>& GetParticleOnExplode() const { return ParticleOnExplode; }
    const std::vector<FFigureParticleInfo>& GetParticleOnExplodeAll() const { return ParticleOnExplodeAll; }
    const std::vector<FFigureParticleInfo>& GetParticleOnBooster1() const { return ParticleOnBooster1; }
    const std::vector<FFigureParticleInfo>& GetParticleOnBooster2() const { return ParticleOnBooster2; }
    const FLinearColor& GetParticleColor() const { return ParticleColor; }
    const FVector& GetParticleColorMultiplier() const { return ParticleColorMultiplier; }
    FName GetParticleColorName() const { return ParticleColorName; }

    // Only the particles of a plain destroy, the common case, are loaded ahead; the others load when
    // first spawned.
    void Load() override;

private:
    UFigureVisualTextureData* TextureData = nullptr;
    std::vector<FFigureParticleInfo> ParticleOnDestroy;
    std::vector<FFigureParticleInfo> ParticleOnExplode;
    std::vector<FFigureParticleInfo> ParticleOnExplodeAll;
    std::vector<FFigureParticleInfo> ParticleOnBooster1;
    std::vector<FFigureParticleInfo> ParticleOnBooster2;
    FLinearColor ParticleColor = FLinearColor(0.f, 0.f, 0.f, 0.f);
    FVector ParticleColorMultiplier = FVector(1.f, 1.f, 1.f);
    // The particle parameter that receives the colour.
    FName ParticleColorName = "Color";
};

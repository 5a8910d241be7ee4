#pragma once

#include "assets/DataAsset.h"
#include "core/Enum.h"

// The blast shape at the maximum combo.
enum class EExplodeMaxMode : uint8
{
    Cross,
    Square,
    SquareNoCorners,
    All,
};
DECLARE_ENUM_NAMES(EExplodeMaxMode, "Cross", "Square", "SquareNoCorners", "All")

// Explosions: their shape, radius and timing below and at the maximum combo.
class UExplosionComponentData : public UDataAsset
{
    DECLARE_CLASS(UExplosionComponentData, UDataAsset)
public:
    bool GetExplodeGenericByCross() const { return bExplodeGenericByCross; }
    const TOrderedMap<int32, int32>& GetExplodeGenericComboToPointMap() const
    {
        return ExplodeGenericComboToPointMap;
    }
    float GetExplodeDelay() const { return ExplodeDelay; }
    float GetExplodeDelayInitialAccumulate() const { return ExplodeDelayInitialAccumulate; }
    bool GetWaitDestroyingFigures() const { return bWaitDestroyingFigures; }
    EExplodeMaxMode GetExplodeMaxMode() const { return ExplodeMaxMode; }
    int32 GetExplodeMaxRadius() const { return ExplodeMaxRadius; }
    float GetExplodeMaxDelay() const { return ExplodeMaxDelay; }
    float GetExplodeMaxDelayInitial() const { return ExplodeMaxDelayInitial; }
    float GetExplodeMaxDelayAccumulate() const { return ExplodeMaxDelayAccumulate; }

private:
    bool bExplodeGenericByCross = true;
    // Blast radius by accumulated combo below the maximum; a missing entry counts as 1.
    TOrderedMap<int32, int32> ExplodeGenericComboToPointMap;
    float ExplodeDelay = 0.05f;
    float ExplodeDelayInitialAccumulate = 0.085f;
    bool bWaitDestroyingFigures = true;
    EExplodeMaxMode ExplodeMaxMode = EExplodeMaxMode::SquareNoCorners;
    int32 ExplodeMaxRadius = 2;
    float ExplodeMaxDelay = 0.1f;
    // Kept for content; the explosion does not read it.
    float ExplodeMaxDelayInitial = 0.f;
    float ExplodeMaxDelayAccumulate = 0.1f;
};

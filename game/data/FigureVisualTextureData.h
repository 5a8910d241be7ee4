#pragma once

#include "assets/DataAsset.h"
#include "assets/SoftObjectPtr.h"
#include "assets/Texture2D.h"
#include "core/Enum.h"

// The textures an event-based figure shows as the accumulated combo rises.
enum class EFigureVisualTextureEvent : int32
{
    Default,
    BombPowerMedium,
    BombPowerLarge,
};
DECLARE_ENUM_NAMES(EFigureVisualTextureEvent, "Default", "BombPowerMedium", "BombPowerLarge")

// Chooses the texture of a figure. Content picks one of the concrete kinds.
class UFigureVisualTextureData : public UDataAsset
{
    DECLARE_CLASS(UFigureVisualTextureData, UDataAsset)
public:
    // The texture to show when the figure is set up; the base has none.
    virtual TSoftObjectPtr<UTexture2D> GetTexture() const { return {}; }

protected:
    // A random index below Num (at least 1), drawn afresh on every call; a draw of exactly 1 gives the last.
    static int32 DrawIndex(int32 Num);
};

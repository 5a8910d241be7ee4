#pragma once

#include "assets/DataAsset.h"

// Swaps, and when a figure may be selected while the board moves.
class USwapComponentData : public UDataAsset
{
    DECLARE_CLASS(USwapComponentData, UDataAsset)
public:
    float GetSwapTime() const { return SwapTime; }
    bool GetCanSelectWhenSwapActive() const { return bCanSelectWhenSwapActive; }
    bool GetCanSelectWhenFalling() const { return bCanSelectWhenFalling; }
    bool GetCanSelectWhenDestroying() const { return bCanSelectWhenDestroying; }

private:
    float SwapTime = 0.25f;
    bool bCanSelectWhenSwapActive = false;
    bool bCanSelectWhenFalling = false;
    bool bCanSelectWhenDestroying = false;
};

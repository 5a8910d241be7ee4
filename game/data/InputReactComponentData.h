#pragma once

#include "assets/DataAsset.h"

// How a drag of the selected figure turns into a move.
class UInputReactComponentData : public UDataAsset
{
    DECLARE_CLASS(UInputReactComponentData, UDataAsset)
public:
    int32 GetInputDistanceMode() const { return InputDistanceMode; }
    float GetProcessInputDistance() const { return ProcessInputDistance; }

private:
    // Bit 0: a drag is measured from where it began.
    int32 InputDistanceMode = 0;
    // Viewport pixels.
    float ProcessInputDistance = 5.f;
};

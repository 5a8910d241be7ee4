/*
 * Holds the tuning numbers of the fall as plain values, read through const accessors.
 */
#pragma once

#include "assets/DataAsset.h"

// Falling figures and the rest after they land (world units and seconds).
class UFigureFallingComponentData : public UDataAsset
{
    DECLARE_CLASS(UFigureFallingComponentData, UDataAsset)
public:
    float GetAcceleration() const { return Acceleration; }
    float GetInitialSpeed() const { return InitialSpeed; }
    bool GetUseOverallSpeed() const { return bUseOverallSpeed; }
    float GetFallingStateMinTime() const { return FallingStateMinTime; }
    float GetFallingStateMaxTime() const { return FallingStateMaxTime; }

private:
    float Acceleration = 1800.f;
    float InitialSpeed = 300.f;
    bool bUseOverallSpeed = false;
    // The two times bound a range, 0 to 0.5 with the defaults. Their order is not checked here, so
    // content has to keep it.
    float FallingStateMinTime = 0.f;
    float FallingStateMaxTime = 0.5f;
};

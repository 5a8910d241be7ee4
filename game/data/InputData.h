#pragma once

#include "assets/DataAsset.h"

// The gamepad cursor: off unless a level switches it on.
class UInputData : public UDataAsset
{
    DECLARE_CLASS(UInputData, UDataAsset)
public:
    bool GetEnableGamepad() const { return bEnableGamepad; }
    float GetStickSpeed() const { return StickSpeed; }
    float GetStickTolerance() const { return StickTolerance; }

private:
    bool bEnableGamepad = false;
    float StickSpeed = 250.f;
    float StickTolerance = 0.01f;
};

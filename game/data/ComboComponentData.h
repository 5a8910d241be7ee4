/*
 * Holds two combo numbers that code can only read; by default counting starts at 1 and is capped
 * at 5.
 */
#pragma once

#include "assets/DataAsset.h"

// The combo and its cap.
class UComboComponentData : public UDataAsset
{
    DECLARE_CLASS(UComboComponentData, UDataAsset)
public:
    int32 GetMaxCombo() const { return MaxCombo; }
    int32 GetStartComboCount() const { return StartComboCount; }

private:
    int32 MaxCombo = 5;
    int32 StartComboCount = 1;
};

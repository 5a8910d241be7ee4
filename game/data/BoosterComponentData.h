/*
 * Holds the booster list and the selection switches as read-only settings: values come in through
 * the registered properties, and callers get the list by reference, without a copy.
 */
#pragma once

#include "assets/DataAsset.h"

#include <vector>

class UBoosterData;

// The boosters of the panel, in panel order.
class UBoosterComponentData : public UDataAsset
{
    DECLARE_CLASS(UBoosterComponentData, UDataAsset)
public:
    const std::vector<UBoosterData*>& GetBoosters() const { return Boosters; }
    bool GetDeselectOnEachUse() const { return bDeselectOnEachUse; }
    bool GetCanSelectOtherBooster() const { return bCanSelectOtherBooster; }

private:
    std::vector<UBoosterData*> Boosters;
    bool bDeselectOnEachUse = true;
    bool bCanSelectOtherBooster = false;
};

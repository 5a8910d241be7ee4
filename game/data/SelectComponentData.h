/*
 * Holds the setting that decides whether a selection outlasts the release.
 */
#pragma once

#include "assets/DataAsset.h"

// The selection of a figure.
class USelectComponentData : public UDataAsset
{
    DECLARE_CLASS(USelectComponentData, UDataAsset)
public:
    bool GetDropSelectionOnRelease() const { return bDropSelectionOnRelease; }

private:
    // On unless content turns it off.
    bool bDropSelectionOnRelease = true;
};

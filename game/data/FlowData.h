#pragma once

#include "assets/DataAsset.h"

// The description of the match flow. Only the match kind makes a flow.
class UFlowData : public UDataAsset
{
    DECLARE_CLASS(UFlowData, UDataAsset)
public:
};

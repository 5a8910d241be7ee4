#pragma once

#include "assets/DataAsset.h"

class UFigureData;

// The kinds of figure a level draws, each with its weight.
class UFigureSetData : public UDataAsset
{
    DECLARE_CLASS(UFigureSetData, UDataAsset)
public:
    const TOrderedMap<UFigureData*, float>& GetFigures() const { return Figures; }

private:
    TOrderedMap<UFigureData*, float> Figures;
};

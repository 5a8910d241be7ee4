#pragma once

#include "assets/DataAsset.h"

class AFigure;
class UFigureBehaviorData;
class UFigureVisualData;

// One kind of figure. Kinds are compared by the identity of this asset: two figures are of one kind when
// they hold the same UFigureData.
class UFigureData : public UDataAsset
{
    DECLARE_CLASS(UFigureData, UDataAsset)
public:
    // The actor class spawned for figures of this kind.
    TSubclassOf<AFigure> GetFigureClass() const { return FigureClass; }
    UFigureVisualData* GetVisual() const { return Visual; }
    UFigureBehaviorData* GetBehavior() const { return Behavior; }

private:
    TSubclassOf<AFigure> FigureClass;
    UFigureVisualData* Visual = nullptr;
    UFigureBehaviorData* Behavior = nullptr;
};

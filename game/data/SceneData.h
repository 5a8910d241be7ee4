#pragma once

#include "assets/DataAsset.h"
#include "game/data/SceneLayer.h"

// The depth (actor location Y) of each scene layer and the sort priority of each translucent layer. The
// board lies in the X-Z plane and the orthographic camera looks along Y.
class USceneData : public UDataAsset
{
    DECLARE_CLASS(USceneData, UDataAsset)
public:
    USceneData();

    const TOrderedMap<ESceneLayer, float>& GetAlignment() const { return Alignment; }
    const TOrderedMap<ETranslucentLayer, float>& GetTranslucentAlignment() const
    {
        return TranslucentAlignment;
    }

private:
    TOrderedMap<ESceneLayer, float> Alignment;
    TOrderedMap<ETranslucentLayer, float> TranslucentAlignment;
};

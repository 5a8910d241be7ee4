/*
 * Holds the destroy time, which code reads through the getter and content sets.
 */
#pragma once

#include "assets/DataAsset.h"

// The destruction of figures.
class UDestroyComponentData : public UDataAsset
{
    DECLARE_CLASS(UDestroyComponentData, UDataAsset)
public:
    float GetDestroyTime() const { return DestroyTime; }

private:
    float DestroyTime = 0.15f;
};

/*
 * Holds one number, the pause at the end of a match, 0.1 by default.
 */
#pragma once

#include "assets/DataAsset.h"

// The end of a match.
class UGameOverComponentData : public UDataAsset
{
    DECLARE_CLASS(UGameOverComponentData, UDataAsset)
public:
    float GetGameOverPauseTime() const { return GameOverPauseTime; }

private:
    float GameOverPauseTime = 0.1f;
};

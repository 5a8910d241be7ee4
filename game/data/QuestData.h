#pragma once

#include "assets/DataAsset.h"

#include <vector>

class UQuestObjectiveData;

// One quest: complete when every objective is.
class UQuestData : public UDataAsset
{
    DECLARE_CLASS(UQuestData, UDataAsset)
public:
    const std::vector<UQuestObjectiveData*>& GetObjectives() const { return Objectives; }

private:
    std::vector<UQuestObjectiveData*> Objectives;
};

#pragma once

#include "assets/DataAsset.h"

class UFigureData;

// One objective of a quest; each objective is a data asset of its own. Content picks a concrete kind.
class UQuestObjectiveData : public UDataAsset
{
    DECLARE_CLASS(UQuestObjectiveData, UDataAsset)
};

// Match Num figures of one kind. Without a kind it never completes.
class UQuestObjectiveData_MatchNFigures : public UQuestObjectiveData
{
    DECLARE_CLASS(UQuestObjectiveData_MatchNFigures, UQuestObjectiveData)
public:
    UFigureData* GetMatchData() const { return MatchData; }
    int32 GetNum() const { return Num; }

private:
    UFigureData* MatchData = nullptr;
    int32 Num = 20;
};

// Complete when the countdown reaches 0.
class UQuestObjectiveData_TimerFinished : public UQuestObjectiveData
{
    DECLARE_CLASS(UQuestObjectiveData_TimerFinished, UQuestObjectiveData)
};

#pragma once

#include "assets/DataAsset.h"

class UQuestSetType;

// The quests of a level, held in an object the asset owns.
class UQuestSetData : public UDataAsset
{
    DECLARE_CLASS(UQuestSetData, UDataAsset)
public:
    UQuestSetType* GetQuestSet() const { return QuestSet; }

private:
    UQuestSetType* QuestSet = nullptr;
};

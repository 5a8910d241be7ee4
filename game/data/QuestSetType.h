#pragma once

#include "core/Class.h"

#include <vector>

class UQuestData;

// How the quests of a level follow each other. Made inline inside the quest set asset that owns it, never
// an asset of its own; content picks one of the concrete kinds.
class UQuestSetType : public UObject
{
    DECLARE_CLASS(UQuestSetType, UObject)
};

// One quest; the set is complete when it is.
class UQuestSetType_Single : public UQuestSetType
{
    DECLARE_CLASS(UQuestSetType_Single, UQuestSetType)
public:
    UQuestData* GetQuest() const { return Quest; }

private:
    UQuestData* Quest = nullptr;
};

// Quests one after another in array order; the set is complete after the last.
class UQuestSetType_Sequence : public UQuestSetType
{
    DECLARE_CLASS(UQuestSetType_Sequence, UQuestSetType)
public:
    const std::vector<UQuestData*>& GetQuests() const { return Quests; }

private:
    std::vector<UQuestData*> Quests;
};

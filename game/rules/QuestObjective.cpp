/*
 * Holds what objectives share, their data and owner; subclasses supply the counting.
 */
#include "game/rules/QuestObjective.h"

#include "game/data/QuestObjectiveData.h"
#include "world/Actor.h"

FQuestObjective::FQuestObjective(UQuestObjectiveData* InData, AActor* InOwner) : Data(InData), Owner(InOwner)
{
}

FQuestObjective::~FQuestObjective() = default;

#pragma once

#include "core/MulticastDelegate.h"
#include "core/ScopedDelegateHandle.h"
#include "core/WeakObjectPtr.h"

#include <memory>
#include <vector>

class AActor;
class FQuestObjective;
class UQuestData;

// One objective of a started quest: its runtime (none for an entry of no known kind, which then never
// completes) and whether it has completed.
struct FQuestObjectiveEntry
{
    std::unique_ptr<FQuestObjective> Objective;
    bool bCompleted = false;
    // The listener's binding to the objective, which ends with the entry.
    FScopedDelegateHandle CompletedHandle;
};

// Runs one quest of the quest set: its objectives are made when the quest starts, so a later quest of a
// sequence counts only what happens from its own start on. The quest completes with its last objective,
// in whatever order they complete, and only once.
class FQuestListener
{
public:
    FQuestListener(UQuestData* InQuest, AActor* InOwner);
    FQuestListener(const FQuestListener&) = delete;
    FQuestListener& operator=(const FQuestListener&) = delete;
    virtual ~FQuestListener();

    void StartQuest();
    void OnObjectiveCompleted(FQuestObjective* Objective);
    bool IsStarted() const { return bStarted; }
    bool IsCompleted() const { return bCompleted; }

    TWeakObjectPtr<UQuestData> Quest;
    TWeakObjectPtr<AActor> Owner;
    std::vector<FQuestObjectiveEntry> Objectives;
    TMulticastDelegate<FQuestListener*> OnCompleted;

private:
    bool bStarted = false;
    bool bCompleted = false;
};

#pragma once

#include "core/CoreTypes.h"
#include "core/MulticastDelegate.h"
#include "core/WeakObjectPtr.h"

class AActor;
class UQuestObjectiveData;

// What one objective of the running quest watches in the rules. It announces its completion; whether that
// completes the quest is its quest's business.
class FQuestObjective
{
public:
    FQuestObjective(UQuestObjectiveData* InData, AActor* InOwner);
    FQuestObjective(const FQuestObjective&) = delete;
    FQuestObjective& operator=(const FQuestObjective&) = delete;

    // Binds what the objective watches; it counts only what happens from here on.
    virtual void Start() = 0;
    virtual ~FQuestObjective();

    // How far the objective is, for tools: the name of its kind, and progress out of target.
    virtual const char* GetKindName() const = 0;
    virtual int32 GetProgress() const = 0;
    virtual int32 GetTarget() const = 0;

    TMulticastDelegate<FQuestObjective*> OnCompleted;
    TWeakObjectPtr<UQuestObjectiveData> Data;
    TWeakObjectPtr<AActor> Owner;
};

#pragma once

#include "core/ScopedDelegateHandle.h"
#include "core/WeakObjectPtr.h"
#include "game/rules/FlowComponent.h"

#include <memory>
#include <vector>

class AActor;
class FGameOverComponent;
class FQuestListener;
class UQuestData;
class UQuestSetData;

// The level's goal: one quest, or a sequence of quests played one after another. The completed set sets
// the end of the game pending; the ticker ends it once the board is still.
class FQuestComponent final : public FFlowComponent
{
public:
    FQuestComponent(UQuestSetData* InData, AActor* InOwner);
    ~FQuestComponent() override;

    void Init() override;
    // Makes a listener for every quest and starts the first.
    void Start() override;
    void AddQuestListener(UQuestData* Quest);
    void OnQuestCompleted(FQuestListener* Listener);

    // The quest that runs (the last one once the set is complete), or none without quests.
    const FQuestListener* GetCurrentQuest() const;
    int32 GetCurrentQuestIndex() const;
    bool IsSetComplete() const { return bSetComplete; }

    TWeakObjectPtr<UQuestSetData> Data;
    TWeakObjectPtr<AActor> Owner;
    std::weak_ptr<FGameOverComponent> GameOver;
    std::vector<std::unique_ptr<FQuestListener>> Listeners;

private:
    void CompleteSet();

    bool bSetComplete = false;
    // The component's bindings to its listeners, which end with it.
    std::vector<FScopedDelegateHandle> ListenerHandles;
};

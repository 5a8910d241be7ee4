/*
 * Runs the level's quests from their data to the end of the game. Start builds the listeners,
 * binds to them and starts the first; each completion comes back through OnQuestCompleted, which
 * either starts the next listener or closes the set. Closing it sets a flag and passes the end on
 * to the game-over component, found in the registry during Init. The order of Listeners is the
 * order of play, and the current quest is worked out from it.
 */
#include "game/rules/QuestComponent.h"

#include "core/Log.h"
#include "game/data/QuestData.h"
#include "game/data/QuestSetData.h"
#include "game/data/QuestSetType.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/GameOverComponent.h"
#include "game/rules/QuestListener.h"
#include "world/Actor.h"

#include <algorithm>

FQuestComponent::FQuestComponent(UQuestSetData* InData, AActor* InOwner) : Data(InData), Owner(InOwner) {}

// The bindings to the listeners end first; each listener then takes its objectives along.
FQuestComponent::~FQuestComponent() = default;

void FQuestComponent::Init()
{
    GameOver = FComponentRegistry::Get().GameOverComponent;
}

void FQuestComponent::Start()
{
    const UQuestSetData* Settings = Data.Get();
    if (Settings == nullptr)
    {
        return;
    }
    if (const auto* Single = Cast<UQuestSetType_Single>(Settings->GetQuestSet()))
    {
        AddQuestListener(Single->GetQuest());
    }
    else if (const auto* Sequence = Cast<UQuestSetType_Sequence>(Settings->GetQuestSet()))
    {
        for (UQuestData* Quest : Sequence->GetQuests())
        {
            AddQuestListener(Quest);
        }
    }
    // Each listener is bound before the first one starts, so a completion raised from within
    // StartQuest would still be heard.
    for (const std::unique_ptr<FQuestListener>& Listener : Listeners)
    {
        ListenerHandles.push_back(Listener->OnCompleted.AddRaw(this, &FQuestComponent::OnQuestCompleted));
    }
    if (!Listeners.empty())
    {
        Listeners.front()->StartQuest();
    }
}

void FQuestComponent::AddQuestListener(UQuestData* Quest)
{
    // A null quest gets no listener, so an index into Listeners can be lower than the quest's
    // place in the sequence data.
    if (Quest != nullptr)
    {
        Listeners.push_back(std::make_unique<FQuestListener>(Quest, Owner.Get()));
    }
}

void FQuestComponent::OnQuestCompleted(FQuestListener* Listener)
{
    const UQuestSetData* Settings = Data.Get();
    const UQuestSetType* QuestSet = Settings != nullptr ? Settings->GetQuestSet() : nullptr;
    if (QuestSet == nullptr)
    {
        return;
    }
    if (QuestSet->IsA<UQuestSetType_Single>())
    {
        CompleteSet();
        return;
    }
    if (!QuestSet->IsA<UQuestSetType_Sequence>())
    {
        return;
    }
    const auto Found = std::find_if(Listeners.begin(), Listeners.end(),
                                    [Listener](const std::unique_ptr<FQuestListener>& Entry)
                                    { return Entry.get() == Listener; });
    if (Found == Listeners.end())
    {
        return;
    }
    // With three listeners, completing index 0 starts index 1, while completing index 2 finds
    // nothing after it and falls through to CompleteSet. The next quest starts inside the
    // broadcast of the one just completed.
    if (std::next(Found) != Listeners.end())
    {
        (*std::next(Found))->StartQuest();
        return;
    }
    CompleteSet();
}

const FQuestListener* FQuestComponent::GetCurrentQuest() const
{
    const int32 Index = GetCurrentQuestIndex();
    return Index != INDEX_NONE ? Listeners[Index].get() : nullptr;
}

// Scans from the back: with three listeners of which two have started, index 2 is passed over and
// 1 is returned. Before any start, or with no listeners, the result is INDEX_NONE.
int32 FQuestComponent::GetCurrentQuestIndex() const
{
    // Quests start in order, so the running one is the last started.
    for (int32 Index = static_cast<int32>(Listeners.size()) - 1; Index >= 0; --Index)
    {
        if (Listeners[Index]->IsStarted())
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

void FQuestComponent::CompleteSet()
{
    // Set before the game-over lookup, so the set counts as complete even when no such component
    // exists and only the warning follows.
    bSetComplete = true;
    if (const std::shared_ptr<FGameOverComponent> End = GameOver.lock())
    {
        End->SetGameOverPending();
        return;
    }
    LogWarning("Vantor",
               "the quests of {} are complete, but the level's flow has no game-over data to end it",
               Data.IsValid() ? Data->GetPathName() : std::string("the level"));
}

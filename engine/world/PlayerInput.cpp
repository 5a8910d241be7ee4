/*
 * Tracks keys in two ways: an arriving key event updates the state that IsPressed and GetKeyValue
 * read at once, and also joins a queue. ProcessInputStack later empties the queue, turning each
 * key into its mapped actions and calling the handlers bound to them. Polled state can therefore
 * be ahead of the handlers.
 */
#include "world/PlayerInput.h"

#include "assets/ConfigCache.h"
#include "world/InputComponent.h"

#include <algorithm>

IMPLEMENT_CLASS(UPlayerInput, "/Script/Engine.PlayerInput")
void UPlayerInput::DescribeClass(TClassBuilder<UPlayerInput>&) {}

void UPlayerInput::InitializeActionMappings()
{
    const FConfigCache* Config = FConfigCache::Get();
    // Without a configuration the mappings are empty: keys are still tracked, but no handler is
    // called.
    ActionMappings = Config != nullptr ? ReadActionMappings(*Config) : std::vector<FInputActionKeyMapping>();
}

UPlayerInput::FKeyState& UPlayerInput::FindOrAddState(const FKey& Key)
{
    const auto Found = std::ranges::find(KeyStates, Key, &FKeyState::Key);
    // The reference lasts only until another key is added, since growing the vector may move its
    // entries; callers use it at once.
    return Found != KeyStates.end() ? *Found : KeyStates.emplace_back(FKeyState{Key});
}

const UPlayerInput::FKeyState* UPlayerInput::FindState(const FKey& Key) const
{
    const auto Found = std::ranges::find(KeyStates, Key, &FKeyState::Key);
    return Found != KeyStates.end() ? &*Found : nullptr;
}

void UPlayerInput::InputKey(const FKey& Key, EInputEvent EventType, float AmountDepressed, bool)
{
    FKeyState& State = FindOrAddState(Key);
    if (EventType == IE_Pressed || EventType == IE_DoubleClick)
    {
        State.bDown = true;
        State.Value = AmountDepressed;
    }
    else if (EventType == IE_Released)
    {
        State.bDown = false;
        State.Value = 0.f;
    }
    // Queued whatever its kind: a repeat changes no state but still reaches its handlers.
    PendingEvents.push_back({Key, EventType});
}

void UPlayerInput::InputAxis(const FKey& Key, float Value)
{
    // Sets the value alone and queues nothing, so an axis neither counts as pressed nor triggers
    // an action.
    FindOrAddState(Key).Value = Value;
}

bool UPlayerInput::IsPressed(const FKey& Key) const
{
    const FKeyState* State = FindState(Key);
    return State != nullptr && State->bDown;
}

float UPlayerInput::GetKeyValue(const FKey& Key) const
{
    const FKeyState* State = FindState(Key);
    return State != nullptr ? State->Value : 0.f;
}

void UPlayerInput::ProcessInputStack(const UInputComponent* Component)
{
    // Taken out first: a handler may send more input, which waits for the next processing.
    const std::vector<FKeyEvent> Events = std::move(PendingEvents);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    PendingEvents.clear();
    // The events are already taken out, so without a component they are dropped rather than
    // delivered late.
    if (!IsValid(Component))
    {
        return;
    }
    for (const FKeyEvent& Event : Events)
    {
        // A double click is a press of the action.
        const EInputEvent ActionEvent = Event.EventType == IE_DoubleClick ? IE_Pressed : Event.EventType;
        // Does not stop at the first match: a key mapped to two actions calls the handlers of
        // both, in mapping order.
        for (const FInputActionKeyMapping& Mapping : ActionMappings)
        {
            if (!(Mapping.Key == Event.Key))
            {
                continue;
            }
            // By index and copied: a handler may bind more actions.
            for (size_t Index = 0; Index < Component->GetActionBindings().size(); ++Index)
            {
                const FInputActionBinding Binding = Component->GetActionBindings()[Index];
                UObject* Target = Binding.Object.Get();
                if (Binding.ActionName == Mapping.ActionName && Binding.KeyEvent == ActionEvent &&
                    Target != nullptr)
                {
                    Binding.Handler(Target);
                }
            }
        }
    }
}

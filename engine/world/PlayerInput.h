#pragma once

#include "core/Class.h"
#include "world/InputSettings.h"

#include <vector>

class UInputComponent;

// A player's keys: the state of every key and axis seen, the key events since the last processing, and
// the action mappings that turn keys into named actions.
class UPlayerInput : public UObject
{
    DECLARE_CLASS(UPlayerInput, UObject)

public:
    // Takes the mappings of the current configuration's input settings.
    void InitializeActionMappings();
    const std::vector<FInputActionKeyMapping>& GetActionMappings() const { return ActionMappings; }

    // A key event, kept until the next ProcessInputStack.
    void InputKey(const FKey& Key, EInputEvent EventType, float AmountDepressed, bool bGamepad);
    // The new value of an axis key (a stick's X or Y, from -1 to 1).
    void InputAxis(const FKey& Key, float Value);

    bool IsPressed(const FKey& Key) const;
    // An axis's last value; 0 for an axis not seen.
    float GetKeyValue(const FKey& Key) const;

    // Calls, in event order, the handlers of Component bound to the action and event kind of each key
    // event since the last call. A press that comes while another key of the action is held still presses
    // the action; repeats reach only handlers bound to IE_Repeat.
    void ProcessInputStack(const UInputComponent* Component);

private:
    struct FKeyState
    {
        FKey Key;
        bool bDown = false;
        float Value = 0.f;
    };
    struct FKeyEvent
    {
        FKey Key;
        EInputEvent EventType;
    };
    FKeyState& FindOrAddState(const FKey& Key);
    const FKeyState* FindState(const FKey& Key) const;

    std::vector<FInputActionKeyMapping> ActionMappings;
    std::vector<FKeyState> KeyStates;
    std::vector<FKeyEvent> PendingEvents;
};

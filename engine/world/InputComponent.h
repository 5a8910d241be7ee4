#pragma once

#include "core/WeakObjectPtr.h"
#include "world/ActorComponent.h"
#include "world/InputCoreTypes.h"

#include <functional>
#include <vector>

// One handler of a named action for one kind of key event. It lapses with its object.
struct FInputActionBinding
{
    FName ActionName;
    EInputEvent KeyEvent = IE_Pressed;
    TWeakObjectPtr<UObject> Object;
    std::function<void(UObject*)> Handler;
};

// The bindings of an actor's input: the player controller's tick calls the handlers of the actions whose
// keys were pressed or released since its last tick (UPlayerInput::ProcessInputStack).
class UInputComponent : public UActorComponent
{
    DECLARE_CLASS(UInputComponent, UActorComponent)

public:
    UInputComponent();

    template <class C> void BindAction(FName ActionName, EInputEvent KeyEvent, C* Object, void (C::*Method)())
    {
        ActionBindings.push_back({ActionName, KeyEvent, Object,
                                  [Method](UObject* Target) { (static_cast<C*>(Target)->*Method)(); }});
    }

    const std::vector<FInputActionBinding>& GetActionBindings() const { return ActionBindings; }

private:
    std::vector<FInputActionBinding> ActionBindings;
};

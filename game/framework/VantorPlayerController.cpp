/*
 * Passes raw key and touch input to the game's listeners and widgets before the engine's own
 * handling. Key and touch events go out through OnInputEvent, the back key goes to the widgets
 * that implement the reacting interface, and the base then runs in either case. The constructor
 * also creates the gamepad and debug components, and the input setup binds the gamepad's action to
 * the first of them.
 */
#include "game/framework/VantorPlayerController.h"

#include "game/framework/CommonGamepadComponent.h"
#include "game/framework/DebugComponent.h"
#include "game/services/SystemInputReact.h"
#include "game/services/UISubsystem.h"
#include "world/InputComponent.h"
#include "world/World.h"

#include <algorithm>

IMPLEMENT_CLASS(AVantorPlayerController, "/Script/Vantor.VantorPlayerController")
void AVantorPlayerController::DescribeClass(TClassBuilder<AVantorPlayerController>&) {}

AVantorPlayerController::AVantorPlayerController()
{
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bStartWithTickEnabled = true;
    // The game is played by pointing, so the cursor is shown and both click and touch events are
    // on, along with their hover variants.
    bShowMouseCursor = true;
    bEnableClickEvents = true;
    bEnableTouchEvents = true;
    bEnableMouseOverEvents = true;
    bEnableTouchOverEvents = true;
    CommonGamepadComponent = CreateDefaultSubobject<UCommonGamepadComponent>("CommonGamepadComponent");
    DebugComponent = CreateDefaultSubobject<UDebugComponent>("DebugComponent");
}

bool AVantorPlayerController::InputKey(const FKey& Key, EInputEvent EventType, float AmountDepressed,
                                       bool bGamepad)
{
    // PlayerInput is null until the input system is set up; before that, neither listeners nor
    // widgets hear of the key.
    if (PlayerInput != nullptr)
    {
        // AnyKey in the list makes every key count as a click key, keyboard keys included.
        const bool bClickKey = std::ranges::find(ClickEventKeys, Key) != ClickEventKeys.end() ||
                               std::ranges::find(ClickEventKeys, EKeys::AnyKey) != ClickEventKeys.end();
        if (bEnableClickEvents && bClickKey)
        {
            OnInputEvent.Broadcast(EventType);
        }
        // Not tied to the click test above: a back key that is also a click key is broadcast first
        // and then handed to the widgets.
        if (Key == EKeys::Escape || Key == EKeys::Android_Back)
        {
            PressBackButtonOnWidgets();
        }
    }
    // The base gets the key even after widgets reacted to it, so bindings on the back key still
    // run.
    return Super::InputKey(Key, EventType, AmountDepressed, bGamepad);
}

bool AVantorPlayerController::InputTouch(uint32 Handle, ETouchType::Type Type, const FVector2D& TouchLocation,
                                         float Force, uint32 TouchpadIndex)
{
    if (PlayerInput != nullptr && (bEnableTouchEvents || bEnableTouchOverEvents))
    {
        // Listeners must be ready for IE_MAX: a finger that moves or rests sends it again and
        // again between the press and the release. Either touch switch is enough for the
        // broadcast.
        OnInputEvent.Broadcast(Type == ETouchType::Began   ? IE_Pressed
                               : Type == ETouchType::Ended ? IE_Released
                                                           : IE_MAX);
    }
    return Super::InputTouch(Handle, Type, TouchLocation, Force, TouchpadIndex);
}

void AVantorPlayerController::InitInputSystem()
{
    // The base goes first, because the bindings below need the InputComponent to exist.
    Super::InitInputSystem();
    // Which keys make up the action is the input settings' business (config/DefaultInput.ini).
    InputComponent->BindAction("GamepadPress", IE_Pressed, CommonGamepadComponent,
                               &UCommonGamepadComponent::TriggerMousePressed);
    InputComponent->BindAction("GamepadPress", IE_Released, CommonGamepadComponent,
                               &UCommonGamepadComponent::TriggerMouseReleased);
}

AVantorPlayerController* AVantorPlayerController::GetPC(const UObject* WCO)
{
    if (!IsValid(WCO))
    {
        return nullptr;
    }
    const UWorld* World = WCO->GetWorld();
    APlayerController* Controller = IsValid(World) ? World->GetFirstPlayerController() : nullptr;
    // The cast gives null when the world's first controller is of another class, so callers must
    // check the result even in a running level.
    return IsValid(Controller) ? Cast<AVantorPlayerController>(Controller) : nullptr;
}

void AVantorPlayerController::PressBackButtonOnWidgets()
{
    // Reaches only widgets that implement USystemInputReact; with none on hand the loop does
    // nothing.
    for (UUserWidget* Widget : UUISubsystem::GetWidgets<USystemInputReact>(this))
    {
        USystemInputReact::Execute_PressBackButton(Widget);
    }
}

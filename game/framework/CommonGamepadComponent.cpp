/*
 * Lets a gamepad stand in for the mouse. Each tick turns the left stick's deflection into a pixel
 * offset, adds it to the current mouse position and writes the result back to the viewport. Press
 * and release take another path: a left-button event goes through the viewport client to the game
 * and then, at the same position, to the widgets. The stick is read from the owning controller,
 * while cursor and clicks use the world's first player.
 */
#include "game/framework/CommonGamepadComponent.h"

#include "game/data/GameData.h"
#include "game/data/GameDataAccess.h"
#include "game/data/InputData.h"
#include "ui/ViewportWidgets.h"
#include "world/GameViewportClient.h"
#include "world/LocalPlayer.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_CLASS(UCommonGamepadComponent, "/Script/Vantor.CommonGamepadComponent")
void UCommonGamepadComponent::DescribeClass(TClassBuilder<UCommonGamepadComponent>&) {}

namespace
{
// Half a pixel goes up: 0.5 gives 1, -0.5 gives 0.
int32 RoundToInt(float Value)
{
    // Bounded first: converting a float beyond int32 is undefined.
    return static_cast<int32>(std::clamp(std::floor(Value + 0.5f), -2147483520.f, 2147483520.f));
}

// Walks from controller to local player to viewport client and gives null as soon as one link is
// missing, so callers need a single check.
UGameViewportClient* ViewportClientOf(const APlayerController* Controller)
{
    const ULocalPlayer* Player = IsValid(Controller) ? Controller->GetLocalPlayer() : nullptr;
    UGameViewportClient* Client = IsValid(Player) ? Player->GetViewportClient() : nullptr;
    return IsValid(Client) ? Client : nullptr;
}

APlayerController* FirstPlayerOf(const UObject* Object)
{
    const UWorld* World = Object->GetWorld();
    APlayerController* Controller = IsValid(World) ? World->GetFirstPlayerController() : nullptr;
    return IsValid(Controller) ? Controller : nullptr;
}
} // namespace

UCommonGamepadComponent::UCommonGamepadComponent()
{
    // Ticking is possible but starts switched off; BeginPlay turns it on when the input data
    // enables the gamepad.
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.bStartWithTickEnabled = false;
    PrimaryComponentTick.bTickEvenWhenPaused = true;
}

void UCommonGamepadComponent::BeginPlay()
{
    Super::BeginPlay();
    // Held weakly, and null when the owner is not a player controller; TickComponent checks it on
    // each call.
    OwnerController = GetOwner<APlayerController>();
    const UGameData* Data = GetGameData();
    const UInputData* Input = Data != nullptr ? Data->GetInputData() : nullptr;
    if (Input != nullptr && Input->GetEnableGamepad())
    {
        SetComponentTickEnabled(true);
    }
}

void UCommonGamepadComponent::TickComponent(float DeltaTime)
{
    Super::TickComponent(DeltaTime);
    const APlayerController* Controller = OwnerController.Get();
    if (Controller == nullptr)
    {
        return;
    }
    float X = 0.f;
    float Y = 0.f;
    Controller->GetInputAnalogStickState(EControllerAnalogStick::CAS_LeftStick, X, Y);
    // Looked up on each tick, so a change to tolerance or speed in the data takes effect on the
    // next frame.
    const UGameData* Data = GetGameData();
    const UInputData* Input = Data != nullptr ? Data->GetInputData() : nullptr;
    if (Input == nullptr)
    {
        return;
    }
    const float Tolerance = Input->GetStickTolerance();
    // The axes are tested apart, but one beyond the tolerance lets both through: with 0.2, a stick
    // at X 0.5 and Y 0.1 moves the cursor both ways. Multiplying by DeltaTime makes the speed
    // pixels per second: X 0.5 at speed 1000 over 0.016 seconds is 8 pixels.
    if (std::fabs(X) > Tolerance || std::fabs(Y) > Tolerance)
    {
        // Screen Y grows downwards: pushing the stick up moves the cursor up.
        MoveCursor(
            FVector2D(X * DeltaTime * Input->GetStickSpeed(), -(Y * DeltaTime) * Input->GetStickSpeed()));
    }
}

void UCommonGamepadComponent::MoveCursor(const FVector2D& Offset)
{
    APlayerController* Controller = IsPendingKill() ? nullptr : FirstPlayerOf(this);
    FVector2D Mouse;
    // The offset needs a position to start from, so the move is dropped when the mouse position
    // cannot be read.
    if (Controller == nullptr || !Controller->GetMousePosition(Mouse.X, Mouse.Y))
    {
        return;
    }
    // Offset and position are rounded apart and no fraction is carried to the next frame, so a slow
    // stick below half a pixel per frame leaves the cursor where it is.
    FIntPoint Position(RoundToInt(Offset.X) + RoundToInt(Mouse.X),
                       RoundToInt(Offset.Y) + RoundToInt(Mouse.Y));
    // Kept inside the viewport: a cursor pushed out of it could not be seen, nor would the viewport report
    // it any more, and the stick could never bring it back.
    if (const FViewport* Viewport = Controller->GetViewport())
    {
        // The last pixel is one less than the size: in a viewport 1920 wide, X ends at 1919.
        Position.X = std::clamp(Position.X, 0, Viewport->GetSizeXY().X - 1);
        Position.Y = std::clamp(Position.Y, 0, Viewport->GetSizeXY().Y - 1);
    }
    SetMousePosition(Position);
}

// Takes viewport pixels as they are; the clamping is done in MoveCursor, so a direct caller must
// pass a position inside the viewport. Does nothing without a viewport client.
void UCommonGamepadComponent::SetMousePosition(const FIntPoint& Position)
{
    if (UGameViewportClient* Client = ViewportClientOf(FirstPlayerOf(this)))
    {
        Client->GetGameViewport()->SetMousePosition(
            FVector2D(static_cast<float>(Position.X), static_cast<float>(Position.Y)));
    }
}

void UCommonGamepadComponent::TriggerMousePressed()
{
    // The event is built before RouteToWidgets is entered, and building it already sends the key
    // to the game; that is what puts the game ahead of the widgets.
    RouteToWidgets(UViewportWidgets::EPointerAction::Down, MakeMouseButtonEvent(IE_Pressed));
}

void UCommonGamepadComponent::TriggerMouseReleased()
{
    RouteToWidgets(UViewportWidgets::EPointerAction::Up, MakeMouseButtonEvent(IE_Released));
}

std::optional<FPointerEvent> UCommonGamepadComponent::MakeMouseButtonEvent(EInputEvent EventType)
{
    UGameViewportClient* Client = ViewportClientOf(FirstPlayerOf(this));
    if (Client == nullptr)
    {
        return std::nullopt;
    }
    // Sent before the position is read, so the game gets the key even when the cursor is off the
    // viewport and the widgets get nothing. It goes in as a fully pressed mouse button, not as a
    // gamepad key, so click handling treats it like a mouse click.
    Client->InputKey(Client->GetGameViewport(), 0, EKeys::LeftMouseButton, EventType, 1.f, false);
    FPointerEvent Event;
    Event.EffectingButton = EKeys::LeftMouseButton;
    if (!Client->GetGameViewport()->GetMousePosition(Event.ScreenSpacePosition))
    {
        return std::nullopt;
    }
    return Event;
}

void UCommonGamepadComponent::RouteToWidgets(UViewportWidgets::EPointerAction Action,
                                             const std::optional<FPointerEvent>& Event) const
{
    const UWorld* World = GetWorld();
    UViewportWidgets* Widgets = IsValid(World) ? World->GetSubsystem<UViewportWidgets>() : nullptr;
    // An empty event means there was no viewport client or no cursor position, so there is no
    // place to route to.
    if (Event && Widgets != nullptr)
    {
        Widgets->RoutePointer(Action, Event->ScreenSpacePosition);
    }
}

/*
 * Turns the view target into a camera view and a screen projection, and routes key, axis and touch
 * input to the input object and to the actors under the pointer. Input arrives through the Input
 * methods: state and actor events are handled on arrival, while key events for actions wait in the
 * input object until Tick runs their handlers. Tick then compares the actor under the mouse with
 * the remembered one and advances force feedback. UpdateCamera stores the view with its shake
 * offset; GetViewProjection works the view out afresh for pointer traces and screen queries,
 * adding that same offset.
 */
#include "world/PlayerController.h"

#include "world/CameraComponent.h"
#include "world/CameraShakeBase.h"
#include "world/FeedbackRequests.h"
#include "world/GameViewportClient.h"
#include "world/InputComponent.h"
#include "world/LocalPlayer.h"
#include "world/PlayerInput.h"
#include "world/PointerTrace.h"
#include "world/World.h"

#include <algorithm>

IMPLEMENT_CLASS(APlayerController, "/Script/Engine.PlayerController")
void APlayerController::DescribeClass(TClassBuilder<APlayerController>&) {}

APlayerController::APlayerController()
{
    // Tick runs the action handlers and the cursor test, so without this a paused game would stop
    // answering the player.
    PrimaryActorTick.bTickEvenWhenPaused = true;
}

void APlayerController::SetPlayer(ULocalPlayer* InLocalPlayer)
{
    LocalPlayer = InLocalPlayer;
    // A later call with another player keeps the input objects already made, with their held keys
    // and action bindings.
    if (PlayerInput == nullptr)
    {
        InitInputSystem();
    }
}

void APlayerController::InitInputSystem()
{
    PlayerInput = NewObject<UPlayerInput>(this, nullptr, "PlayerInput");
    PlayerInput->InitializeActionMappings();
    // Tick hands this component to ProcessInputStack, which calls the handlers bound on it.
    InputComponent = NewObject<UInputComponent>(this, nullptr, "PC_InputComponent0");
}

void APlayerController::SetViewTargetWithBlend(AActor* NewViewTarget, float, EViewTargetBlendFunction, float,
                                               bool)
{
    // Held weakly: once the target is destroyed, GetViewTarget falls back to the controller.
    ViewTarget = NewViewTarget;
    // So that a projection made right after (in the same start of play) already sees the new view.
    UpdateCamera(0.f);
}

AActor* APlayerController::GetViewTarget() const
{
    AActor* Target = ViewTarget.Get();
    // Never null, which CalcCameraView relies on. The cast is needed because a const method
    // returns a mutable actor.
    return Target != nullptr ? Target : const_cast<APlayerController*>(this);
}

void APlayerController::UpdateCamera(float DeltaTime)
{
    // Rebuilt from the target on each update, so the shake offset added below cannot build up from
    // frame to frame.
    CameraView = CalcCameraView(DeltaTime);
    const UWorld* World = GetWorld();
    if (World == nullptr || !World->IsPaused())
    {
        CameraShakes.Update(DeltaTime, CameraView);
    }
    // Outside the pause test, because the view was just rebuilt without an offset: skipping this
    // in a pause would make the picture jump back to its unshaken place.
    CameraShakes.Apply(CameraView);
}

void APlayerController::ClientStartCameraShake(TSubclassOf<UCameraShakeBase> Shake, float Scale)
{
    if (!Shake)
    {
        return;
    }
    // Owned by the controller; the playback marks it for deletion when it is finished.
    auto* Instance = NewObject<UCameraShakeBase>(this, Shake);
    Instance->StartShake(Scale);
    CameraShakes.Add(Instance);
}

FMinimalViewInfo APlayerController::CalcCameraView(float DeltaTime) const
{
    const AActor* Target = GetViewTarget();
    FMinimalViewInfo View;
    if (const auto* Camera = Target->FindComponentByClass<UCameraComponent>())
    {
        Camera->GetCameraView(DeltaTime, View);
    }
    else
    {
        // Only place and direction come from the actor. The other fields keep their defaults,
        // which include a perspective projection, so a target without a camera gives
        // GetViewProjection nothing to project and the pointer hits no actor.
        View.Location = Target->GetActorLocation();
        View.Rotation = Target->GetActorRotation();
    }
    return View;
}

const FViewport* APlayerController::GetViewport() const
{
    const UGameViewportClient* Client = IsValid(LocalPlayer) ? LocalPlayer->GetViewportClient() : nullptr;
    if (!IsValid(Client))
    {
        return nullptr;
    }
    const FViewport* Viewport = Client->GetGameViewport();
    // A viewport with an empty side, say 1280 by 0, counts as none, so callers need no size check
    // of their own.
    return Viewport->GetSizeXY().X > 0 && Viewport->GetSizeXY().Y > 0 ? Viewport : nullptr;
}

std::optional<FViewProjection> APlayerController::GetViewProjection() const
{
    const FViewport* Viewport = GetViewport();
    if (Viewport == nullptr)
    {
        return std::nullopt;
    }
    // The view as it is now rather than as of the last camera update: a camera turned or resized during
    // the start of play is already seen by the projections made later in it. The shakes' offset is the
    // last update's, so that what the pointer hits is what was drawn.
    FMinimalViewInfo View = CalcCameraView(0.f);
    CameraShakes.Apply(View);
    // Can still be empty here when the view itself cannot be projected, so callers test the result
    // and not just the viewport.
    return FViewProjection::Make(View, Viewport->GetSizeXY());
}

bool APlayerController::ProjectWorldLocationToScreen(const FVector& World, FVector2D& Screen, bool) const
{
    const std::optional<FViewProjection> Projection = GetViewProjection();
    if (!Projection)
    {
        return false;
    }
    Screen = Projection->WorldToScreen(World);
    return true;
}

bool APlayerController::DeprojectScreenPositionToWorld(float X, float Y, FVector& WorldLocation,
                                                       FVector& WorldDirection) const
{
    const std::optional<FViewProjection> Projection = GetViewProjection();
    if (!Projection)
    {
        return false;
    }
    Projection->ScreenToWorld(FVector2D(X, Y), WorldLocation, WorldDirection);
    return true;
}

bool APlayerController::GetMousePosition(float& X, float& Y) const
{
    const FViewport* Viewport = GetViewport();
    // Read into a local, so that X and Y keep their values when the viewport reports no mouse.
    FVector2D Position;
    if (Viewport == nullptr || !Viewport->GetMousePosition(Position))
    {
        return false;
    }
    X = Position.X;
    Y = Position.Y;
    return true;
}

void APlayerController::SetMouseLocation(int32 X, int32 Y)
{
    // Goes to the client directly: GetViewport returns a const viewport, and null for one that has
    // no size yet.
    UGameViewportClient* Client = IsValid(LocalPlayer) ? LocalPlayer->GetViewportClient() : nullptr;
    if (IsValid(Client))
    {
        Client->GetGameViewport()->SetMousePosition(FVector2D(static_cast<float>(X), static_cast<float>(Y)));
    }
}

void APlayerController::GetInputAnalogStickState(EControllerAnalogStick::Type Stick, float& StickX,
                                                 float& StickY) const
{
    // Zeroed first, so that the early return reads as a centred stick. Only the left stick is
    // read; another stick gives 0, 0.
    StickX = 0.f;
    StickY = 0.f;
    if (PlayerInput == nullptr || Stick != EControllerAnalogStick::CAS_LeftStick)
    {
        return;
    }
    StickX = PlayerInput->GetKeyValue(EKeys::Gamepad_LeftX);
    StickY = PlayerInput->GetKeyValue(EKeys::Gamepad_LeftY);
}

AActor* APlayerController::GetActorAt(const FVector2D& ScreenPosition) const
{
    const UWorld* World = GetWorld();
    const std::optional<FViewProjection> Projection = GetViewProjection();
    FPointerHit Hit;
    // The order matters: the trace dereferences the world and the projection, so both are checked
    // before it runs.
    if (World == nullptr || !Projection || !TracePointer(*World, *Projection, ScreenPosition, Hit))
    {
        return nullptr;
    }
    return Hit.Actor;
}

bool APlayerController::IsClickEventKey(const FKey& Key) const
{
    // An empty list matches no key, so no actor is clicked even with bEnableClickEvents on.
    return std::ranges::any_of(ClickEventKeys, [&Key](const FKey& ClickKey)
                               { return ClickKey == Key || ClickKey == EKeys::AnyKey; });
}

bool APlayerController::InputKey(const FKey& Key, EInputEvent EventType, float AmountDepressed, bool bGamepad)
{
    // Comes before the click filters, so actions get the key whether or not click events are on or
    // an actor is under the mouse. The return value does not reflect this step.
    if (PlayerInput != nullptr)
    {
        PlayerInput->InputKey(Key, EventType, AmountDepressed, bGamepad);
    }
    // A repeat is neither press nor release, so holding a key does not click an actor again.
    const bool bPress = EventType == IE_Pressed || EventType == IE_DoubleClick;
    if (!bEnableClickEvents || (!bPress && EventType != IE_Released) || !IsClickEventKey(Key))
    {
        return false;
    }
    FVector2D Mouse;
    if (!GetMousePosition(Mouse.X, Mouse.Y))
    {
        return false;
    }
    AActor* Actor = GetActorAt(Mouse);
    if (Actor == nullptr)
    {
        return false;
    }
    (bPress ? Actor->OnClicked : Actor->OnReleased).Broadcast(Actor, Key);
    return true;
}

bool APlayerController::InputAxis(const FKey& Key, float Value, bool)
{
    if (PlayerInput == nullptr)
    {
        return false;
    }
    // True here means that the value was stored, whereas InputKey returns true only when an actor
    // was sent an event.
    PlayerInput->InputAxis(Key, Value);
    return true;
}

bool APlayerController::InputTouch(uint32 Handle, ETouchType::Type Type, const FVector2D& TouchLocation,
                                   float, uint32)
{
    // A backend may number more fingers than the engine tracks; those are not followed.
    if (Handle >= ETouchIndex::MAX_TOUCHES || (!bEnableTouchEvents && !bEnableTouchOverEvents))
    {
        return false;
    }
    // The range check above also keeps Finger within TouchOverActors, which has MAX_TOUCHES
    // entries.
    const auto Finger = static_cast<ETouchIndex::Type>(Handle);
    AActor* Actor = GetActorAt(TouchLocation);
    bool bDispatched = false;
    if (Type == ETouchType::Ended)
    {
        if (bEnableTouchEvents && IsValid(Actor))
        {
            Actor->OnInputTouchEnd.Broadcast(Finger, Actor);
            bDispatched = true;
        }
        // UpdateTouchOver stands first so that the || cannot skip it: the finger must leave its
        // actor even when the end was already sent.
        return UpdateTouchOver(Finger, nullptr) || bDispatched;
    }
    // Runs for moves as well as for a finger coming down, so a move alone returns true when it
    // causes an enter or a leave.
    bDispatched = UpdateTouchOver(Finger, Actor);
    // A listener of the enter may have destroyed the actor.
    if (Type == ETouchType::Began && bEnableTouchEvents && IsValid(Actor))
    {
        Actor->OnInputTouchBegin.Broadcast(Finger, Actor);
        bDispatched = true;
    }
    return bDispatched;
}

bool APlayerController::UpdateTouchOver(ETouchIndex::Type Finger, AActor* Actor)
{
    TWeakObjectPtr<AActor>& Over = TouchOverActors[Finger];
    AActor* Previous = Over.Get();
    // If the switch is turned off while a finger is on an actor, the next touch handled moves the
    // finger onto nothing and the actor gets its leave.
    AActor* Next = bEnableTouchOverEvents ? Actor : nullptr;
    // Set before the events, so that a listener sending more touch input sees the finger where it is.
    Over = Next;
    // Covers a finger moving within one actor, and one that was over nothing and still is. A
    // destroyed previous actor reads as null.
    if (Previous == Next)
    {
        return false;
    }
    if (Previous != nullptr)
    {
        Previous->OnInputTouchLeave.Broadcast(Finger, Previous);
    }
    // A listener of the leave may have destroyed the new actor.
    if (!IsValid(Next))
    {
        // Without a live new actor, the result tells whether a leave was sent.
        return Previous != nullptr;
    }
    Next->OnInputTouchEnter.Broadcast(Finger, Next);
    return true;
}

void APlayerController::Tick(float DeltaSeconds)
{
    AActor::Tick(DeltaSeconds);
    if (PlayerInput != nullptr)
    {
        // Handlers run before the cursor test, so an actor or camera they move is seen in its new
        // place this same tick.
        PlayerInput->ProcessInputStack(InputComponent);
    }
    UpdateCursorOver();
    const UWorld* World = GetWorld();
    ForceFeedback.Tick(DeltaSeconds, World != nullptr && World->IsPaused());
}

void APlayerController::UpdateCursorOver()
{
    // Stays null when the switch is off or the mouse is outside the viewport, so the actor last
    // under the mouse gets its end event.
    AActor* Under = nullptr;
    FVector2D Mouse;
    if (bEnableMouseOverEvents && GetMousePosition(Mouse.X, Mouse.Y))
    {
        Under = GetActorAt(Mouse);
    }
    // A destroyed actor reads as null here: it is forgotten without an event.
    AActor* Previous = CursorOverActor.Get();
    // Stored before the events, so a listener that causes another cursor test compares against the
    // new actor.
    CursorOverActor = Under;
    if (Previous == Under)
    {
        return;
    }
    if (Previous != nullptr)
    {
        Previous->OnEndCursorOver.Broadcast(Previous);
    }
    // A listener of the end may have destroyed the new actor.
    if (IsValid(Under))
    {
        Under->OnBeginCursorOver.Broadcast(Under);
    }
}

void APlayerController::ClientPlayForceFeedback_Internal(UForceFeedbackEffect* ForceFeedbackEffect,
                                                         FForceFeedbackParameters Params)
{
    const UWorld* World = GetWorld();
    if (UFeedbackRequests* Requests = World != nullptr ? World->GetSubsystem<UFeedbackRequests>() : nullptr)
    {
        Requests->AddForceFeedback({this, ForceFeedbackEffect, Params});
    }
    // Played even when there is no world or request subsystem; only the record is skipped then.
    ForceFeedback.Play(ForceFeedbackEffect, Params);
}

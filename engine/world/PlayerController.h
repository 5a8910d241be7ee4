#pragma once

#include "core/Class.h"
#include "world/Actor.h"
#include "world/CameraShakePlayback.h"
#include "world/ForceFeedbackParameters.h"
#include "world/ForceFeedbackPlayback.h"
#include "world/InputCoreTypes.h"
#include "world/MinimalViewInfo.h"
#include "world/ViewProjection.h"

#include <array>
#include <optional>
#include <vector>

class FViewport;
class UCameraShakeBase;
class UForceFeedbackEffect;
class UInputComponent;
class ULocalPlayer;
class UPlayerInput;

enum EViewTargetBlendFunction
{
    VTBlend_Linear,
    VTBlend_Cubic,
    VTBlend_EaseIn,
    VTBlend_EaseOut,
    VTBlend_EaseInOut,
};

// The player's presence in the world: it owns the point of view (the view target's camera), maps between
// the world and the player's viewport, and turns pointer input into the pointer events of the actors
// under the pointer. It ticks while the game is paused.
//
// Pointer events, each behind its switch (all off by default):
// - bEnableClickEvents: a press (or double click) of a key of ClickEventKeys sends OnClicked to the actor
//   under the mouse, a release sends OnReleased to the actor under the mouse at that moment.
// - bEnableTouchEvents: a finger coming down sends OnInputTouchBegin to the actor under it, a finger
//   lifted sends OnInputTouchEnd to the actor under it then.
// - bEnableTouchOverEvents: a finger that comes onto an actor (by coming down on it or moving onto it)
//   sends it OnInputTouchEnter, and the same finger leaving it (moving off, or lifted) OnInputTouchLeave.
//   On a finger's way down the enter comes before the begin; on its way up the end before the leave.
// - bEnableMouseOverEvents: every tick the actor under the mouse is found again; when it changes, the old
//   one gets OnEndCursorOver and the new one OnBeginCursorOver. An actor that was destroyed in between is
//   dropped without an event; one that became hidden or lost its collision gets its end as usual.
// The actor under a pointer is the one TracePointer finds with this controller's view and viewport.
class APlayerController : public AActor
{
    DECLARE_CLASS(APlayerController, AActor)

public:
    APlayerController();

    // Views through NewViewTarget from now on; the view is updated at once. Blending is not supported:
    // the switch is immediate whatever the blend settings.
    void SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime = 0.f,
                                EViewTargetBlendFunction BlendFunc = VTBlend_Cubic, float BlendExp = 2.f,
                                bool bLockOutgoing = false);
    // The view target, or this controller when it has none or it is gone.
    AActor* GetViewTarget() const;

    // Run by the world every frame, after the tickable objects: keeps the view of the view target's
    // first camera component, or of the target's own transform when it has none, with the offset of the
    // running camera shakes added. The shakes advance only while the game is not paused; a paused game
    // keeps the view where they left it.
    void UpdateCamera(float DeltaTime);
    const FMinimalViewInfo& GetCameraView() const { return CameraView; }

    // Starts a shake of class Shake on this player's camera at Scale (0 to 1); nothing without a class.
    void ClientStartCameraShake(TSubclassOf<UCameraShakeBase> Shake, float Scale = 1.f);
    const FCameraShakePlayback& GetCameraShakes() const { return CameraShakes; }

    ULocalPlayer* GetLocalPlayer() const { return LocalPlayer; }
    // Gives the controller its player and, the first time, its input (InitInputSystem).
    void SetPlayer(ULocalPlayer* InLocalPlayer);

    // Makes the input object, which reads the action mappings of the input settings, and the input
    // component that the actions are bound on. Overrides call the base first, then bind their actions.
    virtual void InitInputSystem();
    // Both null until the input is set up.
    UPlayerInput* PlayerInput = nullptr;
    UInputComponent* InputComponent = nullptr;

    // The viewport of the local player; null without one, or when it has no size yet.
    const FViewport* GetViewport() const;
    // The projection of the view target's view, as it is at the call, onto the viewport; nothing without
    // a viewport, or for a view that cannot be projected (a perspective one: see FViewProjection).
    // Drawing, the pointer's traces and the screen queries all project through it.
    std::optional<FViewProjection> GetViewProjection() const;

    // World location to viewport pixels. The player has the whole viewport, so bPlayerViewportRelative
    // changes nothing. False, leaving Screen as it is, when there is no projection.
    bool ProjectWorldLocationToScreen(const FVector& World, FVector2D& Screen,
                                      bool bPlayerViewportRelative = false) const;
    // The ray under a viewport position: its start on the camera's plane and the view direction. False,
    // leaving both as they are, when there is no projection.
    bool DeprojectScreenPositionToWorld(float X, float Y, FVector& WorldLocation,
                                        FVector& WorldDirection) const;
    // The mouse in viewport pixels; false, leaving X and Y as they are, when it is not over the viewport.
    bool GetMousePosition(float& X, float& Y) const;
    // Moves the mouse to a viewport pixel; nothing without a viewport.
    void SetMouseLocation(int32 X, int32 Y);
    // A stick's position, each axis from -1 to 1 with up positive; 0, 0 without input.
    void GetInputAnalogStickState(EControllerAnalogStick::Type Stick, float& StickX, float& StickY) const;

    bool bShowMouseCursor = false;
    bool bEnableClickEvents = false;
    bool bEnableTouchEvents = false;
    bool bEnableMouseOverEvents = false;
    bool bEnableTouchOverEvents = false;
    // The keys that click; EKeys::AnyKey in the list makes every key click.
    std::vector<FKey> ClickEventKeys{EKeys::LeftMouseButton};

    // Input from the engine loop (after the widgets passed it on). Overrides that add behaviour may act
    // before calling the base. The base hands the key to the input object (for the actions processed
    // in the next tick), sends the pointer events above and returns whether an actor received one.
    virtual bool InputKey(const FKey& Key, EInputEvent EventType, float AmountDepressed, bool bGamepad);
    // A new value of an axis key (Gamepad_LeftX, Gamepad_LeftY).
    virtual bool InputAxis(const FKey& Key, float Value, bool bGamepad);
    // Handle is the finger (ETouchIndex); a handle beyond the last finger is ignored. TouchLocation is in
    // viewport pixels.
    virtual bool InputTouch(uint32 Handle, ETouchType::Type Type, const FVector2D& TouchLocation, float Force,
                            uint32 TouchpadIndex);

    // Plays Effect on this player's controller, beside the effects already playing. Recorded in the world's
    // UFeedbackRequests, also without an effect, which plays nothing.
    void ClientPlayForceFeedback_Internal(UForceFeedbackEffect* ForceFeedbackEffect,
                                          FForceFeedbackParameters Params = FForceFeedbackParameters());
    // What the running effects ask of the gamepad's motors this frame, each the strongest among them;
    // the engine loop hands them to the backend's rumble.
    const FForceFeedbackValues& GetForceFeedbackValues() const { return ForceFeedback.GetValues(); }

    // Calls the handlers of the actions pressed and released since the last tick, runs the cursor-over
    // test, then advances the force-feedback effects; overrides call the base.
    void Tick(float DeltaSeconds) override;

private:
    // The view of the view target's first camera component, or of the target's own transform.
    FMinimalViewInfo CalcCameraView(float DeltaTime) const;
    // The live actor the pointer's trace hits at a viewport position, or null.
    AActor* GetActorAt(const FVector2D& ScreenPosition) const;
    bool IsClickEventKey(const FKey& Key) const;
    void UpdateCursorOver();
    // Moves a finger onto Actor (null: onto nothing), with the leave and enter that takes.
    bool UpdateTouchOver(ETouchIndex::Type Finger, AActor* Actor);

    TWeakObjectPtr<AActor> ViewTarget;
    FMinimalViewInfo CameraView;
    FCameraShakePlayback CameraShakes;
    FForceFeedbackPlayback ForceFeedback;
    ULocalPlayer* LocalPlayer = nullptr;
    TWeakObjectPtr<AActor> CursorOverActor;
    std::array<TWeakObjectPtr<AActor>, ETouchIndex::MAX_TOUCHES> TouchOverActors;
};

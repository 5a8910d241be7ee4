#pragma once

#include "core/MathTypes.h"
#include "core/WeakObjectPtr.h"
#include "world/ActorComponent.h"
#include "world/InputCoreTypes.h"

class APlayerController;

// The gamepad's mouse: the left stick moves the cursor and the action "GamepadPress" clicks where it is.
// It works while the game is paused, so that the end screen and the pause menu can be used with a
// gamepad, and it keeps the cursor inside the viewport.
class UCommonGamepadComponent : public UActorComponent
{
    DECLARE_CLASS(UCommonGamepadComponent, UActorComponent)

public:
    UCommonGamepadComponent();

    // Ticks only when the game data switches the gamepad on.
    void BeginPlay() override;
    void TickComponent(float DeltaTime) override;

    // Moves the cursor by Offset pixels, offset and position each rounded to whole pixels.
    void MoveCursor(const FVector2D& Offset);
    void SetMousePosition(const FIntPoint& Position);
    void TriggerMousePressed();
    void TriggerMouseReleased();
    // Sends a left-button event at the cursor to the game viewport client, as a real click would come.
    void MakeMouseButtonEvent(EInputEvent EventType);

private:
    TWeakObjectPtr<APlayerController> OwnerController;
};

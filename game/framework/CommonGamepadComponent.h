#pragma once

#include "core/MathTypes.h"
#include "core/WeakObjectPtr.h"
#include "ui/PointerEvent.h"
#include "ui/ViewportWidgets.h"
#include "world/ActorComponent.h"
#include "world/InputCoreTypes.h"

#include <optional>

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
    // A left click at the cursor on both sides: the game gets the key first (the press broadcast and the
    // actors' click events), then the widgets under the cursor their button down (or up).
    void TriggerMousePressed();
    void TriggerMouseReleased();
    // Sends a left-button event at the cursor to the game viewport client, as a real click would come, and
    // returns it as the widgets take it; nothing when the cursor is not over the viewport.
    std::optional<FPointerEvent> MakeMouseButtonEvent(EInputEvent EventType);

private:
    // The widgets' button processing, with no platform window.
    void RouteToWidgets(UViewportWidgets::EPointerAction Action,
                        const std::optional<FPointerEvent>& Event) const;

    TWeakObjectPtr<APlayerController> OwnerController;
};

#pragma once

#include "core/MulticastDelegate.h"
#include "world/PlayerController.h"

class UCommonGamepadComponent;
class UDebugComponent;

// The one player of the game. Every press of the pointer reaches the rules through OnInputEvent: mouse
// clicks, touches and the clicks of the gamepad cursor. The back key (Escape, Android's back) goes to the
// widgets that react to it.
class AVantorPlayerController : public APlayerController
{
    DECLARE_CLASS(AVantorPlayerController, APlayerController)

public:
    AVantorPlayerController();

    // Broadcasts the click keys' events unchanged, hands the back key to the widgets on every event of
    // it (presses, repeats and releases alike), then runs the base. Nothing but the base before the input
    // is set up.
    bool InputKey(const FKey& Key, EInputEvent EventType, float AmountDepressed, bool bGamepad) override;
    // Broadcasts IE_Pressed when a finger comes down, IE_Released when it is lifted and IE_MAX for every
    // other touch, then runs the base.
    bool InputTouch(uint32 Handle, ETouchType::Type Type, const FVector2D& TouchLocation, float Force,
                    uint32 TouchpadIndex) override;
    // Binds "GamepadPress" to the gamepad cursor's click.
    void InitInputSystem() override;

    // Player controller 0 of WCO's world when it is one of these; null otherwise.
    static AVantorPlayerController* GetPC(const UObject* WCO);

    UCommonGamepadComponent* GetCommonGamepadComponent() const { return CommonGamepadComponent; }
    UDebugComponent* GetDebugComponent() const { return DebugComponent; }

    // The press broadcast; listeners run before the engine's own click and touch handling.
    TMulticastDelegate<EInputEvent> OnInputEvent;

private:
    void PressBackButtonOnWidgets();

    UCommonGamepadComponent* CommonGamepadComponent = nullptr;
    UDebugComponent* DebugComponent = nullptr;
};

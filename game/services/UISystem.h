#pragma once

#include "core/WeakObjectPtr.h"
#include "game/data/UISystemData.h"
#include "world/Actor.h"

// The game's screen for one match: makes the root widget that content names in the user-interface data
// and shows it. AGame owns it.
class FUISystem
{
public:
    FUISystem(UUISystemData* InUIData, AActor* InOwner) : UIData(InUIData), Owner(InOwner) {}

    // Makes the root widget for player controller 0 and adds it to the viewport at z-order 0. Does nothing,
    // silently, without the data, the owner, the player or the class: the game then runs without a screen.
    void CreateRootWidget();
    UUserWidget* GetRootWidget() const { return RootWidget; }

private:
    TWeakObjectPtr<UUISystemData> UIData;
    TWeakObjectPtr<AActor> Owner;
    // The world owns the widget; this is the match's hold on it.
    UUserWidget* RootWidget = nullptr;
};

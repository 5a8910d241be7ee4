#include "game/services/UISystem.h"

#include "game/data/UISystemData.h"
#include "world/Actor.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"

void FUISystem::CreateRootWidget()
{
    if (!UIData.IsValid() || !Owner.IsValid())
    {
        return;
    }
    APlayerController* Player = UGameplayStatics::GetPlayerController(Owner.Get(), 0);
    if (Player == nullptr || Player->IsPendingKill() || UIData->GetRootWidgetClass().IsNull())
    {
        return;
    }
    // A class that does not load has been reported by the loader; an earlier root widget is let go either
    // way.
    UClass* Class = UIData->GetRootWidgetClass().LoadSynchronous();
    RootWidget = Class != nullptr ? CreateWidget<UUserWidget>(Player, Class) : nullptr;
    if (RootWidget != nullptr)
    {
        RootWidget->AddToViewport(0);
    }
}

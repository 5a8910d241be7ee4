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
    RootWidget = CreateWidget<UUserWidget>(Player, UIData->GetRootWidgetClass().LoadSynchronous());
    if (RootWidget != nullptr)
    {
        RootWidget->AddToViewport(0);
    }
}

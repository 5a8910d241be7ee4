/*
 * Answers questions about a running world for callers that hold only some object inside it. Most
 * functions first turn that context object into its world and fall back to an empty result when
 * there is none. PlayWorldCameraShake goes further: it records the request, then has
 * CalcCameraShakeScale weigh the shake for each live controller by the distance of its view.
 */
#include "world/GameplayStatics.h"

#include "world/CameraShakeBase.h"
#include "world/FeedbackRequests.h"
#include "world/GameInstance.h"
#include "world/GameViewportClient.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <cmath>

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
    const UWorld* World = GetWorldFromContextObject(WorldContextObject);
    if (World == nullptr)
    {
        return nullptr;
    }
    int32 Index = 0;
    for (APlayerController* Controller : World->GetPlayerControllers())
    {
        // The pending-kill test comes first so that a destroyed controller does not advance Index.
        // With A destroyed and B and C live, PlayerIndex 1 gives C. A negative or too large
        // PlayerIndex matches nothing and ends in null.
        if (!Controller->IsPendingKill() && Index++ == PlayerIndex)
        {
            return Controller;
        }
    }
    return nullptr;
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
    const UWorld* World = GetWorldFromContextObject(WorldContextObject);
    return World != nullptr ? World->GetGameInstance() : nullptr;
}

FIntPoint UGameplayStatics::GetViewportSize(const UObject* WorldContextObject)
{
    const UGameInstance* Instance = GetGameInstance(WorldContextObject);
    const UGameViewportClient* Client = Instance != nullptr ? Instance->GetGameViewportClient() : nullptr;
    return Client != nullptr ? Client->GetGameViewport()->GetSizeXY() : FIntPoint();
}

bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, bool bPaused)
{
    UWorld* World = GetWorldFromContextObject(WorldContextObject);
    if (World == nullptr)
    {
        return false;
    }
    // The result tells that a world was reached, not that its paused state changed.
    World->SetPaused(bPaused);
    return true;
}

bool UGameplayStatics::IsGamePaused(const UObject* WorldContextObject)
{
    const UWorld* World = GetWorldFromContextObject(WorldContextObject);
    return World != nullptr && World->IsPaused();
}

double UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
    const UWorld* World = GetWorldFromContextObject(WorldContextObject);
    return World != nullptr ? World->GetTimeSeconds() : 0.0;
}

bool UGameplayStatics::DeprojectScreenToWorld(const APlayerController* Player,
                                              const FVector2D& ScreenPosition, FVector& WorldPosition,
                                              FVector& WorldDirection)
{
    // Cleared before the player is tested, so an invalid Player leaves zeros and not the caller's
    // old values.
    WorldPosition = FVector();
    WorldDirection = FVector();
    return IsValid(Player) && Player->DeprojectScreenPositionToWorld(ScreenPosition.X, ScreenPosition.Y,
                                                                     WorldPosition, WorldDirection);
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                           std::vector<AActor*>& OutActors)
{
    // Cleared before the early return, so a missing world or a null class does not leave earlier
    // results in the list.
    OutActors.clear();
    const UWorld* World = GetWorldFromContextObject(WorldContextObject);
    if (World == nullptr || !ActorClass)
    {
        return;
    }
    for (AActor* Actor : World->GetActors())
    {
        if (Actor->IsA(ActorClass))
        {
            OutActors.push_back(Actor);
        }
    }
}

float UGameplayStatics::CalcCameraShakeScale(const FVector& ViewLocation, const FVector& Epicenter,
                                             float InnerRadius, float OuterRadius, float Falloff)
{
    const FVector Offset = ViewLocation - Epicenter;
    const float Distance = std::sqrt(Offset.X * Offset.X + Offset.Y * Offset.Y + Offset.Z * Offset.Z);
    // The two range tests also protect the division below: past them OuterRadius is greater than
    // InnerRadius. With both radii 500, a distance of 500 gives 1 and 501 gives 0, and the
    // division by zero is not reached.
    if (Distance <= InnerRadius)
    {
        return 1.f;
    }
    if (Distance >= OuterRadius)
    {
        return 0.f;
    }
    // With radii 100 and 500 and a distance of 200, a quarter of the way is used up, which leaves
    // 0.75. Falloff 1 keeps 0.75, and Falloff 2 lowers it to 0.5625.
    return std::pow(1.f - (Distance - InnerRadius) / (OuterRadius - InnerRadius), Falloff);
}

void UGameplayStatics::PlayWorldCameraShake(const UObject* WorldContextObject,
                                            TSubclassOf<UCameraShakeBase> Shake, FVector Epicenter,
                                            float InnerRadius, float OuterRadius, float Falloff,
                                            bool bOrientShakeTowardsEpicenter)
{
    const UWorld* World = GetWorldFromContextObject(WorldContextObject);
    if (World == nullptr)
    {
        return;
    }
    // Recorded before the class test and before distances are measured, so a shake that reaches no
    // player is still on record.
    if (UFeedbackRequests* Requests = World->GetSubsystem<UFeedbackRequests>())
    {
        Requests->AddCameraShake(
            {Shake.Get(), Epicenter, InnerRadius, OuterRadius, Falloff, bOrientShakeTowardsEpicenter});
    }
    if (!Shake)
    {
        return;
    }
    for (APlayerController* Controller : World->GetPlayerControllers())
    {
        if (!IsValid(Controller))
        {
            continue;
        }
        const float Scale = CalcCameraShakeScale(Controller->GetCameraView().Location, Epicenter, InnerRadius,
                                                 OuterRadius, Falloff);
        // A view at or beyond OuterRadius has scale 0, and no shake is started for it at all.
        if (Scale > 0.f)
        {
            Controller->ClientStartCameraShake(Shake, Scale);
        }
    }
}

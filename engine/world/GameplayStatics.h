#pragma once

#include "core/Class.h"
#include "core/CoreTypes.h"
#include "core/MathTypes.h"

#include <vector>

class AActor;
class APlayerController;
class UCameraShakeBase;
class UGameInstance;
class UObject;

// Game queries from any object inside a world (the world context). Each reports an unusable context and
// then yields none (or false, or 0).
class UGameplayStatics
{
public:
    UGameplayStatics() = delete;

    // The live player controller at Index, in spawn order.
    static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
    static UGameInstance* GetGameInstance(const UObject* WorldContextObject);
    // The size in pixels of the game viewport; (0, 0) before the engine gave it one.
    static FIntPoint GetViewportSize(const UObject* WorldContextObject);
    // False when there is no world to pause.
    static bool SetGamePaused(const UObject* WorldContextObject, bool bPaused);
    static bool IsGamePaused(const UObject* WorldContextObject);
    // Game time of the world: stops while paused.
    static double GetTimeSeconds(const UObject* WorldContextObject);

    // The ray under a viewport position through Player's view: its start on the camera's plane and the view
    // direction. False, with both zero, without a live player or a view to project with.
    static bool DeprojectScreenToWorld(const APlayerController* Player, const FVector2D& ScreenPosition,
                                       FVector& WorldPosition, FVector& WorldDirection);

    // Replaces OutActors with the world's actors of ActorClass or a class derived from it, in spawn order.
    // Destroyed actors are listed until they are collected, as UWorld::GetActors lists them: callers test
    // what they take. Nothing for a null class.
    static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                    std::vector<AActor*>& OutActors);

    // Starts a shake of every player's camera around Epicenter, scaled by the distance of the player's
    // view from it (CalcCameraShakeScale). Recorded in the world's UFeedbackRequests, also without a
    // class, which plays nothing. The shake is not turned towards the epicenter, whatever
    // bOrientShakeTowardsEpicenter says: the only camera looks straight at the board.
    static void PlayWorldCameraShake(const UObject* WorldContextObject, TSubclassOf<UCameraShakeBase> Shake,
                                     FVector Epicenter, float InnerRadius, float OuterRadius,
                                     float Falloff = 1.f, bool bOrientShakeTowardsEpicenter = false);
    // Full strength (1) within InnerRadius of the epicenter, none (0) from OuterRadius on, and in between
    // the share of the way left to OuterRadius raised to Falloff.
    static float CalcCameraShakeScale(const FVector& ViewLocation, const FVector& Epicenter,
                                      float InnerRadius, float OuterRadius, float Falloff);
};

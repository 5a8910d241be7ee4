#pragma once

#include "core/CoreTypes.h"
#include "core/MathTypes.h"

class APlayerController;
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
};

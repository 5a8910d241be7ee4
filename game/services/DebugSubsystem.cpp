/*
 * Registers the debug service's class and finds its instance by going from context to world to
 * game instance, where IsValid at each step also turns away an object that is being destroyed.
 */
#include "game/services/DebugSubsystem.h"

#include "world/GameInstance.h"
#include "world/World.h"

IMPLEMENT_CLASS(UDebugSubsystem, "/Script/Vantor.DebugSubsystem")
void UDebugSubsystem::DescribeClass(TClassBuilder<UDebugSubsystem>&) {}

UDebugSubsystem* GetDebugSubsystem(const UObject* WorldContext)
{
    if (!IsValid(WorldContext))
    {
        return nullptr;
    }
    const UWorld* World = GetWorldFromContextObject(WorldContext);
    if (!IsValid(World))
    {
        return nullptr;
    }
    const UGameInstance* GameInstance = World->GetGameInstance();
    return IsValid(GameInstance) ? GameInstance->GetSubsystem<UDebugSubsystem>() : nullptr;
}

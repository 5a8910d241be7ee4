/*
 * Registers the abstract subsystem base and finds the game instance through the outer.
 */
#include "world/GameInstanceSubsystem.h"

#include "world/GameInstance.h"

IMPLEMENT_CLASS_FLAGS(UGameInstanceSubsystem, "/Script/Engine.GameInstanceSubsystem", CLASS_Abstract)
void UGameInstanceSubsystem::DescribeClass(TClassBuilder<UGameInstanceSubsystem>&) {}

UGameInstance* UGameInstanceSubsystem::GetGameInstance() const
{
    // Null when the outer is not a game instance.
    return Cast<UGameInstance>(GetOuter());
}

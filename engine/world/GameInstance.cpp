#include "world/GameInstance.h"

#include "world/GameInstanceSubsystem.h"
#include "world/World.h"

IMPLEMENT_CLASS(UGameInstance, "/Script/Engine.GameInstance")
void UGameInstance::DescribeClass(TClassBuilder<UGameInstance>&) {}

UGameInstance::UGameInstance() : Subsystems(UGameInstanceSubsystem::StaticClass()) {}

void UGameInstance::Init()
{
    Subsystems.Initialize(this);
}

void UGameInstance::Shutdown()
{
    Subsystems.Deinitialize();
}

UWorld* UGameInstance::GetWorld() const
{
    return World.Get();
}

void UGameInstance::SetWorld(UWorld* InWorld)
{
    World = InWorld;
}

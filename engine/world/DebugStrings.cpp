/*
 * Adds texts to the world's debug-string subsystem and clears them; both calls do nothing when the
 * world is null or lacks that subsystem.
 */
#include "world/DebugStrings.h"

#include "world/World.h"

IMPLEMENT_CLASS(UDebugStrings, "/Script/Engine.DebugStrings")
void UDebugStrings::DescribeClass(TClassBuilder<UDebugStrings>&) {}

void DrawDebugString(UWorld* World, const FVector& Location, std::string Text, const FLinearColor& Color)
{
    if (UDebugStrings* Strings = World != nullptr ? World->GetSubsystem<UDebugStrings>() : nullptr)
    {
        // Nothing is replaced: drawing the same text every frame piles up copies until a flush.
        Strings->Strings.push_back({Location, std::move(Text), Color});
    }
}

void FlushDebugStrings(UWorld* World)
{
    if (UDebugStrings* Strings = World != nullptr ? World->GetSubsystem<UDebugStrings>() : nullptr)
    {
        Strings->Strings.clear();
    }
}

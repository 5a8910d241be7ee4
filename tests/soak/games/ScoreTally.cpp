/*
 * Creates a tally widget, registers it with the user-interface service and sums the deltas it is
 * then sent.
 */
#include "ScoreTally.h"

#include "game/services/UISubsystem.h"
#include "world/World.h"

IMPLEMENT_CLASS(UScoreTally, "/Script/Soak.ScoreTally")
void UScoreTally::DescribeClass(TClassBuilder<UScoreTally>&) {}

UScoreTally* UScoreTally::Listen(UWorld& World)
{
    auto* Tally = CreateWidget<UScoreTally>(&World);
    // With no service the tally is still returned, but unregistered.
    if (UUISubsystem* Service = GetUISubsystem(&World); Tally != nullptr && Service != nullptr)
    {
        Service->RegisterWidget(Tally);
    }
    return Tally;
}

void UScoreTally::SetScore(int32, int32 Delta, const FVector2D&, EScoreChangeContext)
{
    Sum += Delta;
}

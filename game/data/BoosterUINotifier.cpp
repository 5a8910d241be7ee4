/*
 * Passes a clicked booster's Id straight on to whoever listens, without checking it.
 */
#include "game/data/BoosterUINotifier.h"

IMPLEMENT_CLASS(UBoosterUINotifier, "/Script/Vantor.BoosterUINotifier")
void UBoosterUINotifier::DescribeClass(TClassBuilder<UBoosterUINotifier>&) {}

void UBoosterUINotifier::NotifyBoosterClicked(int32 Id)
{
    BoosterClicked.Broadcast(Id);
}

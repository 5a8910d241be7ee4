/*
 * Registers a concrete booster class that adds no properties of its own.
 */
#include "game/data/BoosterDestroySingleData.h"

IMPLEMENT_CLASS(UBoosterDestroySingleData, "/Script/Vantor.BoosterDestroySingleData")
void UBoosterDestroySingleData::DescribeClass(TClassBuilder<UBoosterDestroySingleData>&) {}

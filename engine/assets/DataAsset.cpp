/*
 * Registers the data asset base class, which adds no properties.
 */
#include "assets/DataAsset.h"

IMPLEMENT_CLASS(UDataAsset, "/Script/Engine.DataAsset")
void UDataAsset::DescribeClass(TClassBuilder<UDataAsset>&) {}

#include "fx/FXSystemAsset.h"

IMPLEMENT_CLASS_FLAGS(UFXSystemAsset, "/Script/Engine.FXSystemAsset", CLASS_Abstract)
void UFXSystemAsset::DescribeClass(TClassBuilder<UFXSystemAsset>&) {}

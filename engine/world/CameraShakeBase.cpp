/*
 * Registers the shake base class, which describes no properties.
 */
#include "world/CameraShakeBase.h"

IMPLEMENT_CLASS(UCameraShakeBase, "/Script/Engine.CameraShakeBase")
void UCameraShakeBase::DescribeClass(TClassBuilder<UCameraShakeBase>&) {}

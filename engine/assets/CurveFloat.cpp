/*
 * Registers the float curve class and exposes its curve as a property.
 */
#include "assets/CurveFloat.h"

IMPLEMENT_CLASS(UCurveFloat, "/Script/Engine.CurveFloat")
void UCurveFloat::DescribeClass(TClassBuilder<UCurveFloat>& Class)
{
    Class.Property<&UCurveFloat::FloatCurve>("FloatCurve");
}

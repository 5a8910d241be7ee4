/*
 * Registers the vector curve class and evaluates its three axes independently.
 */
#include "assets/CurveVector.h"

IMPLEMENT_CLASS(UCurveVector, "/Script/Engine.CurveVector")
void UCurveVector::DescribeClass(TClassBuilder<UCurveVector>& Class)
{
    Class.Property<&UCurveVector::X>("X");
    Class.Property<&UCurveVector::Y>("Y");
    Class.Property<&UCurveVector::Z>("Z");
}

FVector UCurveVector::GetVectorValue(float InTime) const
{
    return {X.Eval(InTime), Y.Eval(InTime), Z.Eval(InTime)};
}

void UCurveVector::PostLoad()
{
    // Eval searches by time, so each axis needs its own keys in order first.
    X.SortKeys();
    Y.SortKeys();
    Z.SortKeys();
}

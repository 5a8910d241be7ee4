/*
 * Exposes the tuning values of the fall and of the rest after landing to content. A value that
 * content leaves out keeps its initializer from the class, for example an acceleration of 1800.
 */
#include "game/data/FigureFallingComponentData.h"

IMPLEMENT_CLASS(UFigureFallingComponentData, "/Script/Vantor.FigureFallingComponentData")
void UFigureFallingComponentData::DescribeClass(TClassBuilder<UFigureFallingComponentData>& Class)
{
    Class.Property<&UFigureFallingComponentData::Acceleration>("Acceleration", CPF_Edit);
    Class.Property<&UFigureFallingComponentData::InitialSpeed>("InitialSpeed", CPF_Edit);
    Class.Property<&UFigureFallingComponentData::bUseOverallSpeed>("bUseOverallSpeed", CPF_Edit);
    Class.Property<&UFigureFallingComponentData::FallingStateMinTime>("FallingStateMinTime", CPF_Edit);
    Class.Property<&UFigureFallingComponentData::FallingStateMaxTime>("FallingStateMaxTime", CPF_Edit);
}

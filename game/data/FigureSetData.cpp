/*
 * Registers the weighted map of figure kinds as one property that content fills.
 */
#include "game/data/FigureSetData.h"

#include "game/data/FigureData.h"

IMPLEMENT_CLASS(UFigureSetData, "/Script/Vantor.FigureSetData")
void UFigureSetData::DescribeClass(TClassBuilder<UFigureSetData>& Class)
{
    Class.Property<&UFigureSetData::Figures>("Figures", CPF_Edit);
}

/*
 * Registers the press and match reactions of a figure kind as editable properties, so content can
 * set them.
 */
#include "game/data/FigureBehaviorData.h"

IMPLEMENT_CLASS(UFigureBehaviorData, "/Script/Vantor.FigureBehaviorData")
void UFigureBehaviorData::DescribeClass(TClassBuilder<UFigureBehaviorData>& Class)
{
    Class.Property<&UFigureBehaviorData::SelectEvent>("SelectEvent", CPF_Edit);
    Class.Property<&UFigureBehaviorData::MatchEvent>("MatchEvent", CPF_Edit);
}

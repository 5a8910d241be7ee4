/*
 * Registers the actor class, look and behaviour of a figure kind as editable properties; the look
 * and the behaviour are null until content sets them.
 */
#include "game/data/FigureData.h"

#include "game/data/Figure.h"
#include "game/data/FigureBehaviorData.h"
#include "game/data/FigureVisualData.h"

IMPLEMENT_CLASS(UFigureData, "/Script/Vantor.FigureData")
void UFigureData::DescribeClass(TClassBuilder<UFigureData>& Class)
{
    Class.Property<&UFigureData::FigureClass>("FigureClass", CPF_Edit);
    Class.Property<&UFigureData::Visual>("Visual", CPF_Edit);
    Class.Property<&UFigureData::Behavior>("Behavior", CPF_Edit);
}

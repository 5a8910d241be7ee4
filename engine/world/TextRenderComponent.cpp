/*
 * Describes a text label's text, colour and world size to the class system as properties that can
 * be edited anywhere.
 */
#include "world/TextRenderComponent.h"

IMPLEMENT_CLASS(UTextRenderComponent, "/Script/Engine.TextRenderComponent")
void UTextRenderComponent::DescribeClass(TClassBuilder<UTextRenderComponent>& Class)
{
    Class.Property<&UTextRenderComponent::Text>("Text", CPF_EditAnywhere);
    Class.Property<&UTextRenderComponent::TextRenderColor>("TextRenderColor", CPF_EditAnywhere);
    Class.Property<&UTextRenderComponent::WorldSize>("WorldSize", CPF_EditAnywhere);
}

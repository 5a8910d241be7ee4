#include "paper2d/PaperSpriteComponent.h"

IMPLEMENT_CLASS(UPaperSpriteComponent, "/Script/Paper2D.PaperSpriteComponent")
void UPaperSpriteComponent::DescribeClass(TClassBuilder<UPaperSpriteComponent>&) {}

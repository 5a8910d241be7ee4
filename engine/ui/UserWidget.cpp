#include "ui/UserWidget.h"

IMPLEMENT_CLASS(UUserWidget, "/Script/UMG.UserWidget")
void UUserWidget::DescribeClass(TClassBuilder<UUserWidget>&) {}

#include "game/framework/VantorPlayerController.h"

IMPLEMENT_CLASS(AVantorPlayerController, "/Script/Vantor.VantorPlayerController")
void AVantorPlayerController::DescribeClass(TClassBuilder<AVantorPlayerController>&) {}

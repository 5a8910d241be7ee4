#include "game/framework/VantorGameMode.h"

#include "game/framework/VantorPlayerController.h"

IMPLEMENT_CLASS(AVantorGameMode, "/Script/Vantor.VantorGameMode")
void AVantorGameMode::DescribeClass(TClassBuilder<AVantorGameMode>&) {}

AVantorGameMode::AVantorGameMode()
{
    PlayerControllerClass = AVantorPlayerController::StaticClass();
}

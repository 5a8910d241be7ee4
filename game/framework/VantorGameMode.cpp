/*
 * Switches ticking off and names the controller class that players get on login.
 */
#include "game/framework/VantorGameMode.h"

#include "game/framework/VantorPlayerController.h"

IMPLEMENT_CLASS(AVantorGameMode, "/Script/Vantor.VantorGameMode")
void AVantorGameMode::DescribeClass(TClassBuilder<AVantorGameMode>&) {}

AVantorGameMode::AVantorGameMode()
{
    PrimaryActorTick.bCanEverTick = false;
    PrimaryActorTick.bStartWithTickEnabled = false;
    // Set in the constructor, so it is in place before a player logs in.
    PlayerControllerClass = AVantorPlayerController::StaticClass();
}

#include "world/LocalPlayer.h"

IMPLEMENT_CLASS(ULocalPlayer, "/Script/Engine.LocalPlayer")
void ULocalPlayer::DescribeClass(TClassBuilder<ULocalPlayer>&) {}

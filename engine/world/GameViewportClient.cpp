#include "world/GameViewportClient.h"

IMPLEMENT_CLASS(UGameViewportClient, "/Script/Engine.GameViewportClient")
void UGameViewportClient::DescribeClass(TClassBuilder<UGameViewportClient>&) {}

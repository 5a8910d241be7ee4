/*
 * Registers the game instance class with reflection, adding no properties.
 */
#include "game/framework/VantorGameInstance.h"

IMPLEMENT_CLASS(UVantorGameInstance, "/Script/Vantor.VantorGameInstance")
void UVantorGameInstance::DescribeClass(TClassBuilder<UVantorGameInstance>&) {}

/*
 * Gives the base of save objects its class description, without properties.
 */
#include "save/SaveGame.h"

IMPLEMENT_CLASS(USaveGame, "/Script/Engine.SaveGame")
void USaveGame::DescribeClass(TClassBuilder<USaveGame>&) {}

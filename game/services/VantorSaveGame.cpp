#include "game/services/VantorSaveGame.h"

IMPLEMENT_CLASS(UVantorSaveGame, "/Script/Vantor.VantorSaveGame")
void UVantorSaveGame::DescribeClass(TClassBuilder<UVantorSaveGame>& Class)
{
    // Not editable: the slot fills them, not content.
    Class.Property<&UVantorSaveGame::IntData>("IntData", CPF_None);
    Class.Property<&UVantorSaveGame::BoolData>("BoolData", CPF_None);
}

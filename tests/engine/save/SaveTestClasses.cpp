/*
 * Registers the save classes of the save tests and gives their properties the names that messages
 * such as "SaveTestGame.Title" show.
 */
#include "SaveTestClasses.h"

#include "save/SaveGameStatics.h"

IMPLEMENT_CLASS(USaveTestGame, "/Script/SaveTest.SaveTestGame")
void USaveTestGame::DescribeClass(TClassBuilder<USaveTestGame>& Class)
{
    Class.Property<&USaveTestGame::IntData>("IntData", CPF_None);
    Class.Property<&USaveTestGame::BoolData>("BoolData", CPF_None);
    Class.Property<&USaveTestGame::Title>("Title", CPF_None);
    Class.Property<&USaveTestGame::Level>("Level", CPF_None);
}

USaveTestGame* NewSaveTestGame()
{
    // The cast is unchecked: it relies on CreateSaveGameObject returning an object of the class it
    // is given.
    return static_cast<USaveTestGame*>(USaveGameStatics::CreateSaveGameObject(USaveTestGame::StaticClass()));
}

IMPLEMENT_CLASS(UUnsavableTestGame, "/Script/SaveTest.UnsavableTestGame")
void UUnsavableTestGame::DescribeClass(TClassBuilder<UUnsavableTestGame>& Class)
{
    Class.Property<&UUnsavableTestGame::Volume>("Volume", CPF_None);
}

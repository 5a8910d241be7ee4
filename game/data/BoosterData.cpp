#include "game/data/BoosterData.h"

IMPLEMENT_CLASS_FLAGS(UBoosterData, "/Script/Vantor.BoosterData", CLASS_Abstract)
void UBoosterData::DescribeClass(TClassBuilder<UBoosterData>& Class)
{
    Class.Property<&UBoosterData::Texture>("Texture", CPF_Edit | CPF_ContentReadOnly);
    Class.Property<&UBoosterData::NumDefault>("NumDefault", CPF_Edit | CPF_ContentReadOnly);
}

void UBoosterData::Load()
{
    Texture.LoadSynchronous();
}

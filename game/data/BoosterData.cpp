#include "game/data/BoosterData.h"

IMPLEMENT_CLASS_FLAGS(UBoosterData, "/Script/Vantor.BoosterData", CLASS_Abstract)
void UBoosterData::DescribeClass(TClassBuilder<UBoosterData>& Class)
{
    Class.Property<&UBoosterData::Texture>("Texture", CPF_Edit | CPF_ContentReadOnly);
    // The press handler lowers a count only while it is above 0; a count below 0 would read as spent
    // before the first use and show a negative number on the panel.
    Class.Property<&UBoosterData::NumDefault>("NumDefault", CPF_Edit | CPF_ContentReadOnly, 0);
}

void UBoosterData::Load()
{
    Texture.LoadSynchronous();
}

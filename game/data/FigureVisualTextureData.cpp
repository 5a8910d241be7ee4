/*
 * Registers the abstract texture provider and gives its concrete kinds a shared random index.
 */
#include "game/data/FigureVisualTextureData.h"

#include "core/Math.h"

IMPLEMENT_CLASS_FLAGS(UFigureVisualTextureData, "/Script/Vantor.FigureVisualTextureData", CLASS_Abstract)
void UFigureVisualTextureData::DescribeClass(TClassBuilder<UFigureVisualTextureData>&) {}

int32 UFigureVisualTextureData::DrawIndex(int32 Num)
{
    // With Num 4, a draw of 0.6 gives 2.4 and so index 2; a draw of 1 gives 4, which Min brings
    // back to 3.
    return FMath::Min(Num - 1, FMath::TruncToInt(FMath::FRand() * static_cast<float>(Num)));
}

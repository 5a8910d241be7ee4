#include "game/data/FigureVisualTextureData.h"

#include "core/Math.h"

IMPLEMENT_CLASS_FLAGS(UFigureVisualTextureData, "/Script/Vantor.FigureVisualTextureData", CLASS_Abstract)
void UFigureVisualTextureData::DescribeClass(TClassBuilder<UFigureVisualTextureData>&) {}

int32 UFigureVisualTextureData::DrawIndex(int32 Num)
{
    const float Fraction = static_cast<float>(FMath::Rand() & 0x7FFF) * (1.f / 32767.f);
    return FMath::Min(Num - 1, FMath::TruncToInt(Fraction * static_cast<float>(Num)));
}

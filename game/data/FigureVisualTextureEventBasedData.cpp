/*
 * Draws a random entry from the textures keyed by combo event, and loads them all on request.
 */
#include "game/data/FigureVisualTextureEventBasedData.h"

IMPLEMENT_CLASS(UFigureVisualTextureEventBasedData, "/Script/Vantor.FigureVisualTextureEventBasedData")
void UFigureVisualTextureEventBasedData::DescribeClass(
    TClassBuilder<UFigureVisualTextureEventBasedData>& Class)
{
    Class.Property<&UFigureVisualTextureEventBasedData::Textures>("Textures", CPF_Edit);
}

TSoftObjectPtr<UTexture2D> UFigureVisualTextureEventBasedData::GetTexture() const
{
    if (Textures.IsEmpty())
    {
        return {};
    }
    // The map is walked and not indexed: with three entries, a draw of 1 passes the first, counts
    // down to 0 and returns the second.
    int32 Remaining = DrawIndex(Textures.Num());
    for (const auto& Entry : Textures)
    {
        if (Remaining-- == 0)
        {
            return Entry.Value;
        }
    }
    // Not reached while the draw stays below the number of entries; it gives every path a return
    // value.
    return {};
}

void UFigureVisualTextureEventBasedData::Load()
{
    for (const auto& Entry : Textures)
    {
        Entry.Value.LoadSynchronous();
    }
}

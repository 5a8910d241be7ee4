/*
 * Draws one texture from a list and loads the whole list on request.
 */
#include "game/data/FigureVisualTextureRandomData.h"

IMPLEMENT_CLASS(UFigureVisualTextureRandomData, "/Script/Vantor.FigureVisualTextureRandomData")
void UFigureVisualTextureRandomData::DescribeClass(TClassBuilder<UFigureVisualTextureRandomData>& Class)
{
    Class.Property<&UFigureVisualTextureRandomData::Textures>("Textures", CPF_Edit);
}

TSoftObjectPtr<UTexture2D> UFigureVisualTextureRandomData::GetTexture() const
{
    // DrawIndex needs at least 1: for 0 it would return -1, which is no index into the list.
    if (Textures.empty())
    {
        return {};
    }
    return Textures[DrawIndex(static_cast<int32>(Textures.size()))];
}

// Loads the whole list, since a later draw may pick any texture in it.
void UFigureVisualTextureRandomData::Load()
{
    for (const TSoftObjectPtr<UTexture2D>& Texture : Textures)
    {
        Texture.LoadSynchronous();
    }
}

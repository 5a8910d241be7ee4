/*
 * Registers the one texture of this provider as a property and loads it synchronously when Load is
 * called.
 */
#include "game/data/FigureVisualTextureSingleData.h"

IMPLEMENT_CLASS(UFigureVisualTextureSingleData, "/Script/Vantor.FigureVisualTextureSingleData")
void UFigureVisualTextureSingleData::DescribeClass(TClassBuilder<UFigureVisualTextureSingleData>& Class)
{
    Class.Property<&UFigureVisualTextureSingleData::Texture>("Texture", CPF_Edit);
}

void UFigureVisualTextureSingleData::Load()
{
    Texture.LoadSynchronous();
}

/*
 * Registers the depth and sort priority tables and fills them with defaults. The two tables are
 * separate: one places actors along Y, the other orders translucent primitives whatever their
 * depth.
 */
#include "game/data/SceneData.h"

IMPLEMENT_CLASS(USceneData, "/Script/Vantor.SceneData")
void USceneData::DescribeClass(TClassBuilder<USceneData>& Class)
{
    Class.Property<&USceneData::Alignment>("Alignment", CPF_Edit);
    Class.Property<&USceneData::TranslucentAlignment>("TranslucentAlignment", CPF_Edit);
}

USceneData::USceneData()
{
    // Every layer has an entry, back to front, so that a new asset already orders the whole scene.
    Alignment.Add(ESceneLayer::Background, 1000.f);
    // Depth grows toward the camera. Steps of 1000 leave room to put something between two layers.
    Alignment.Add(ESceneLayer::Grid, 2000.f);
    Alignment.Add(ESceneLayer::ExplosionBack, 3000.f);
    Alignment.Add(ESceneLayer::Figure, 4000.f);
    Alignment.Add(ESceneLayer::ExplosionFront, 5000.f);
    Alignment.Add(ESceneLayer::ExplosionFront2, 6000.f);
    Alignment.Add(ESceneLayer::Camera, 7000.f);

    // Priorities are stored as floats but truncated to integers when applied, so steps of 1 are
    // the smallest that still separate layers. A higher priority is drawn later: dynamic figures
    // at 4 cover static ones at 3.
    TranslucentAlignment.Add(ETranslucentLayer::Background, 0.f);
    TranslucentAlignment.Add(ETranslucentLayer::Grid, 1.f);
    TranslucentAlignment.Add(ETranslucentLayer::ExplosionBack, 2.f);
    TranslucentAlignment.Add(ETranslucentLayer::FigureStatic, 3.f);
    TranslucentAlignment.Add(ETranslucentLayer::FigureDynamic, 4.f);
    TranslucentAlignment.Add(ETranslucentLayer::ExplosionFront, 5.f);
    TranslucentAlignment.Add(ETranslucentLayer::ExplosionFront2, 6.f);
}

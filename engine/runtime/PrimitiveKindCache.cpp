/*
 * Sorts a component class into the kind the scene draws, for a miss in Find; subclasses count as
 * their base class.
 */
#include "runtime/PrimitiveKindCache.h"

#include "core/Class.h"
#include "fx/FXSystemComponent.h"
#include "paper2d/PaperSpriteComponent.h"
#include "paper2d/PaperTileMapComponent.h"
#include "world/TextRenderComponent.h"

void FPrimitiveKindCache::Clear()
{
    // Empty entries pair a null class with NotDrawn, so no real class matches one.
    Entries.fill({});
}

FPrimitiveKindCache::EKind FPrimitiveKindCache::KindOf(const UClass* Class)
{
    if (Class->IsChildOf(UPaperSpriteComponent::StaticClass()))
    {
        return EKind::Sprite;
    }
    if (Class->IsChildOf(UPaperTileMapComponent::StaticClass()))
    {
        return EKind::TileMap;
    }
    if (Class->IsChildOf(UTextRenderComponent::StaticClass()))
    {
        return EKind::Label;
    }
    if (Class->IsChildOf(UFXSystemComponent::StaticClass()))
    {
        return EKind::Particles;
    }
    return EKind::NotDrawn;
}

#include "runtime/PrimitiveKindCache.h"

#include "core/Class.h"
#include "fx/FXSystemComponent.h"
#include "paper2d/PaperSpriteComponent.h"
#include "paper2d/PaperTileMapComponent.h"
#include "world/TextRenderComponent.h"

#include <cstdint>

void FPrimitiveKindCache::Clear()
{
    Entries.fill({});
}

FPrimitiveKindCache::EKind FPrimitiveKindCache::Find(const UClass* Class)
{
    // Fibonacci hashing: the top bits of the product spread addresses that differ only in low bits.
    const auto Address = reinterpret_cast<uintptr_t>(Class);
    FEntry& Entry = Entries[static_cast<size_t>((Address * 0x9E3779B97F4A7C15ull) >> 58)];
    if (Entry.Class != Class)
    {
        Entry = {Class, KindOf(Class)};
    }
    return Entry.Kind;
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

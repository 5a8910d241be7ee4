#pragma once

#include "core/CoreTypes.h"

#include <array>
#include <cstdint>

class UClass;

// Which of the kinds the scene draws a class of component is, so that the scene walk tells a sprite from
// a tile map, or from a component that draws nothing, with one look-up per component instead of a cast
// per kind. Kept for one frame only: a class asset freed between frames may leave its address to another
// class.
class FPrimitiveKindCache
{
public:
    enum class EKind : uint8
    {
        NotDrawn,
        Sprite,
        TileMap,
        Label,
        Particles,
    };

    // Forgets every class.
    void Clear();
    // Inline, since the scene walk asks for every component of every frame.
    EKind Find(const UClass* Class)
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

private:
    static EKind KindOf(const UClass* Class);

    struct FEntry
    {
        const UClass* Class = nullptr;
        EKind Kind = EKind::NotDrawn;
    };
    // A slot per hash of the class's address; a class that meets another in its slot takes it over, so a
    // clash costs a cast, never a wrong kind.
    std::array<FEntry, 64> Entries{};
};

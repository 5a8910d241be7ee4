#pragma once

#include "core/CoreTypes.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V> struct TPair
{
    K Key;
    V Value;
};

// A map that iterates in slot order. A new key takes the most recently freed slot, or a new slot at the
// end; replacing the value of a key keeps its slot. Game rules depend on this order (which figure is met
// first), so it is part of the contract, not an accident of the implementation.
template <class K, class V, class Hash = std::hash<K>> class TOrderedMap
{
public:
    using FPair = TPair<K, V>;

    V& Add(const K& Key, V Value)
    {
        if (V* Existing = Find(Key))
        {
            *Existing = std::move(Value);
            return *Existing;
        }
        int32 Slot;
        if (!FreeSlots.empty())
        {
            Slot = FreeSlots.back();
            FreeSlots.pop_back();
            Slots[Slot].emplace(FPair{Key, std::move(Value)});
        }
        else
        {
            Slot = static_cast<int32>(Slots.size());
            Slots.emplace_back(FPair{Key, std::move(Value)});
        }
        Index.emplace(Key, Slot);
        return Slots[Slot]->Value;
    }

    V* Find(const K& Key)
    {
        auto Found = Index.find(Key);
        return Found == Index.end() ? nullptr : &Slots[Found->second]->Value;
    }
    const V* Find(const K& Key) const { return const_cast<TOrderedMap*>(this)->Find(Key); }
    bool Contains(const K& Key) const { return Index.contains(Key); }

    bool Remove(const K& Key)
    {
        auto Found = Index.find(Key);
        if (Found == Index.end())
        {
            return false;
        }
        const int32 Slot = Found->second;
        Index.erase(Found);
        Slots[Slot].reset();
        FreeSlots.push_back(Slot);
        return true;
    }

    void Empty()
    {
        Slots.clear();
        FreeSlots.clear();
        Index.clear();
    }

    int32 Num() const { return static_cast<int32>(Index.size()); }
    bool IsEmpty() const { return Index.empty(); }

    template <class MapPointer, class PairType> class TIterator
    {
    public:
        TIterator(MapPointer InMap, size_t InSlot) : Map(InMap), Slot(InSlot) { SkipFree(); }
        PairType& operator*() const { return *Map->Slots[Slot]; }
        PairType* operator->() const { return &*Map->Slots[Slot]; }
        TIterator& operator++()
        {
            ++Slot;
            SkipFree();
            return *this;
        }
        bool operator==(const TIterator& Other) const { return Slot == Other.Slot; }

    private:
        void SkipFree()
        {
            while (Slot < Map->Slots.size() && !Map->Slots[Slot])
            {
                ++Slot;
            }
        }
        MapPointer Map;
        size_t Slot;
    };
    using FIterator = TIterator<TOrderedMap*, FPair>;
    using FConstIterator = TIterator<const TOrderedMap*, const FPair>;

    FIterator begin() { return FIterator(this, 0); }
    FIterator end() { return FIterator(this, Slots.size()); }
    FConstIterator begin() const { return FConstIterator(this, 0); }
    FConstIterator end() const { return FConstIterator(this, Slots.size()); }

private:
    std::vector<std::optional<FPair>> Slots;
    std::vector<int32> FreeSlots;
    std::unordered_map<K, int32, Hash> Index;
};

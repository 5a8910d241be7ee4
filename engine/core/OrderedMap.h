#pragma once

#include "core/CoreTypes.h"

#include <algorithm>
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
// first), so it is part of the contract, not an accident of the implementation. KeySort is the one way to
// reorder the entries.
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

    // Puts the entries in the order of their keys: IsBefore(A, B) says that A comes first. Entries that
    // IsBefore does not tell apart keep their order among themselves, so the result does not depend on the
    // standard library. The free slots go: the entries fill the first Num() slots in the new order, and
    // later keys take new slots at the end until a removal frees one again. Pointers and iterators into the
    // map do not survive the sort, and IsBefore must not change the map. Nothing is allocated, so a rule
    // may sort every frame.
    template <class Less> void KeySort(Less&& IsBefore)
    {
        Slots.erase(std::remove_if(Slots.begin(), Slots.end(), [](const auto& Slot) { return !Slot; }),
                    Slots.end());
        FreeSlots.clear();
        // An insertion sort: stable without a buffer, and close to linear for the nearly sorted maps that
        // are sorted again every frame.
        for (auto Entry = Slots.begin(); Entry != Slots.end(); ++Entry)
        {
            if (Entry == Slots.begin() || !IsBefore((*Entry)->Key, (*(Entry - 1))->Key))
            {
                continue;
            }
            const auto Place = std::upper_bound(Slots.begin(), Entry, *Entry,
                                                [&](const auto& Moved, const auto& Placed)
                                                { return IsBefore(Moved->Key, Placed->Key); });
            std::rotate(Place, Entry, Entry + 1);
        }
        for (size_t Slot = 0; Slot < Slots.size(); ++Slot)
        {
            Index.find(Slots[Slot]->Key)->second = static_cast<int32>(Slot);
        }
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

#include "core/ObjectArray.h"

#include "core/Object.h"

FObjectArray& FObjectArray::Get()
{
    static FObjectArray Instance;
    return Instance;
}

int32 FObjectArray::Add(UObject* Object)
{
    int32 Index;
    if (!FreeIndices.empty())
    {
        Index = FreeIndices.back();
        FreeIndices.pop_back();
    }
    else
    {
        Index = static_cast<int32>(Items.size());
        Items.emplace_back();
    }
    Items[Index] = {Object, NextSerial++};
    ++LiveCount;
    return Index;
}

void FObjectArray::Remove(int32 Index)
{
    Items[Index].Object = nullptr;
    FreeIndices.push_back(Index);
    --LiveCount;
}

UObject* FObjectArray::Resolve(int32 Index, int32 Serial, bool bEvenIfPendingKill) const
{
    if (Index < 0 || static_cast<size_t>(Index) >= Items.size())
    {
        return nullptr;
    }
    const FItem& Item = Items[Index];
    if (Item.Serial != Serial || Item.Object == nullptr)
    {
        return nullptr;
    }
    return bEvenIfPendingKill || !Item.Object->IsPendingKill() ? Item.Object : nullptr;
}

void FObjectArray::DestroyTree(UObject* Object)
{
    Object->Flags |= RF_PendingKill;
    // Owned objects go first, newest first, so nothing is freed while something it owns still points at it.
    while (!Object->Inners.empty())
    {
        DestroyTree(Object->Inners.back());
    }
    delete Object;
}

void FObjectArray::QueueForCollection(const UObject* Object)
{
    PendingKill.emplace_back(Object->InternalIndex, Items[Object->InternalIndex].Serial);
}

void FObjectArray::Collect()
{
    // The queue lends its memory to the batch being freed and takes it back, so that a frame that
    // destroys something (an effect that ended) allocates nothing for it.
    while (!PendingKill.empty())
    {
        CollectBatch.swap(PendingKill);
        for (const auto& [Index, Serial] : CollectBatch)
        {
            if (UObject* Object = Resolve(Index, Serial, true))
            {
                DestroyTree(Object);
            }
        }
        CollectBatch.clear();
    }
    // Both empty now: the queue takes back the memory it grew.
    PendingKill.swap(CollectBatch);
}

void FObjectArray::DestroyAll()
{
    for (FItem& Item : Items)
    {
        if (Item.Object != nullptr)
        {
            Item.Object->Flags |= RF_PendingKill;
        }
    }
    for (size_t Index = Items.size(); Index-- > 0;)
    {
        if (Items[Index].Object != nullptr && Items[Index].Object->Outer == nullptr)
        {
            DestroyTree(Items[Index].Object);
        }
    }
    PendingKill.clear();
}

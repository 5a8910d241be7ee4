#pragma once

#include "core/CoreTypes.h"

#include <utility>
#include <vector>

class UObject;

// The table of live objects behind weak pointers: a slot is reused only with a new serial, so a weak
// pointer to a freed object never finds its successor.
class FObjectArray
{
public:
    static FObjectArray& Get();

    int32 Add(UObject* Object);
    void Remove(int32 Index);
    int32 GetSerial(int32 Index) const { return Items[Index].Serial; }
    // The object at Index when the serial still matches; pending-kill objects only on request.
    UObject* Resolve(int32 Index, int32 Serial, bool bEvenIfPendingKill = false) const;

    void QueueForCollection(const UObject* Object);
    void Collect();
    void DestroyAll();
    int32 Num() const { return LiveCount; }

private:
    struct FItem
    {
        UObject* Object = nullptr;
        int32 Serial = 0;
    };
    void DestroyTree(UObject* Object);

    std::vector<FItem> Items;
    std::vector<int32> FreeIndices;
    // Queued by identity: a queued object may be freed with its owner before its own turn comes.
    std::vector<std::pair<int32, int32>> PendingKill;
    // What Collect is freeing now; kept between collections for its memory.
    std::vector<std::pair<int32, int32>> CollectBatch;
    int32 NextSerial = 1;
    int32 LiveCount = 0;
};

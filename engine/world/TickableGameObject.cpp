#include "world/TickableGameObject.h"

#include "core/CoreTypes.h"

#include <algorithm>
#include <vector>

namespace
{
struct FTickableRegistry
{
    std::vector<FTickableGameObject*> Objects;
    int32 WalkDepth = 0;
    // During a walk a destroyed object leaves a null behind, erased when the walk ends.
    bool bHasHoles = false;
};

// Made on first use, so it outlives every tickable, static ones included.
FTickableRegistry& Registry()
{
    static FTickableRegistry Instance;
    return Instance;
}
} // namespace

FTickableGameObject::FTickableGameObject()
{
    Registry().Objects.push_back(this);
}

FTickableGameObject::~FTickableGameObject()
{
    FTickableRegistry& Tickables = Registry();
    const auto Found = std::find(Tickables.Objects.begin(), Tickables.Objects.end(), this);
    if (Found == Tickables.Objects.end())
    {
        return;
    }
    if (Tickables.WalkDepth > 0)
    {
        *Found = nullptr;
        Tickables.bHasHoles = true;
    }
    else
    {
        Tickables.Objects.erase(Found);
    }
}

void FTickableGameObject::TickObjects(UWorld* World, float DeltaTime, bool bPaused)
{
    FTickableRegistry& Tickables = Registry();
    ++Tickables.WalkDepth;
    // Objects made during the walk are appended beyond Count.
    const size_t Count = Tickables.Objects.size();
    for (size_t Index = 0; Index < Count; ++Index)
    {
        FTickableGameObject* Object = Tickables.Objects[Index];
        if (Object == nullptr || (bPaused && !Object->IsTickableWhenPaused()) || !Object->IsTickable())
        {
            continue;
        }
        const UWorld* ObjectWorld = Object->GetTickableGameObjectWorld();
        if (ObjectWorld == nullptr || ObjectWorld == World)
        {
            Object->Tick(DeltaTime);
        }
    }
    if (--Tickables.WalkDepth == 0 && Tickables.bHasHoles)
    {
        std::erase(Tickables.Objects, nullptr);
        Tickables.bHasHoles = false;
    }
}

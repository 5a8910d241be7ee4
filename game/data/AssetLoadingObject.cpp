/*
 * Finds the loading interface on a plain object by a dynamic cast, which also turns a null object
 * into "not implemented".
 */
#include "game/data/AssetLoadingObject.h"

#include "core/Object.h"

bool UAssetLoadingObject::Implements(const UObject* Object)
{
    return dynamic_cast<const IAssetLoadingObject*>(Object) != nullptr;
}

void UAssetLoadingObject::Execute_Load(UObject* Object)
{
    if (auto* Loading = dynamic_cast<IAssetLoadingObject*>(Object))
    {
        Loading->Load();
    }
}

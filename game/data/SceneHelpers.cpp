/*
 * Applies the current scene data to actors and primitives, and puts textures on sprites. The two
 * layer functions fetch the scene data anew on each call, so they follow whatever game data is
 * current. They give up quietly when something is missing, which leaves the object as it was.
 */
#include "game/data/SceneHelpers.h"

#include "game/data/GameData.h"
#include "game/data/GameDataAccess.h"
#include "game/data/SceneData.h"
#include "game/data/VantorNames.h"
#include "paper2d/MaterialInstanceDynamic.h"
#include "world/Actor.h"
#include "world/PrimitiveComponent.h"

#include <cmath>

namespace
{
// Null when there is no game data or when it names no scene data; callers must test for it.
const USceneData* CurrentSceneData()
{
    const UGameData* Data = GetGameData();
    return Data != nullptr ? Data->GetSceneData() : nullptr;
}
} // namespace

void ApplySceneLayer(AActor* Actor, ESceneLayer Layer)
{
    const USceneData* Scene = CurrentSceneData();
    if (!IsValid(Actor) || Scene == nullptr)
    {
        return;
    }
    // Find gives a pointer, so a missing entry can be told from a depth of 0.
    const float* Depth = Scene->GetAlignment().Find(Layer);
    if (Depth == nullptr)
    {
        return;
    }
    FVector Location = Actor->GetActorLocation();
    Location.Y = *Depth;
    Actor->SetActorLocation(Location);
}

void ApplyTranslucentLayer(UPrimitiveComponent* Primitive, ETranslucentLayer Layer)
{
    const USceneData* Scene = CurrentSceneData();
    if (!IsValid(Primitive) || Scene == nullptr)
    {
        return;
    }
    const float* Priority = Scene->GetTranslucentAlignment().Find(Layer);
    // Truncating a value outside int32's range (or NaN) is undefined; such data leaves the priority alone.
    if (Priority == nullptr ||
        !(std::trunc(*Priority) >= -2147483648.f && std::trunc(*Priority) < 2147483648.f))
    {
        return;
    }
    // The cast drops the fraction: 2.9 gives 2, and -2.9 gives -2.
    Primitive->SetTranslucentSortPriority(static_cast<int32>(*Priority));
}

void SetSpriteTexture(const TSoftObjectPtr<UTexture2D>& Texture, UPrimitiveComponent* Sprite,
                      UMaterialInstanceDynamic*& MaterialInstance, UObject* Outer)
{
    if (Texture.IsNull() || !IsValid(Sprite))
    {
        return;
    }
    UTexture2D* Loaded = Texture.LoadSynchronous();
    // Also true when the instance in the slot is no longer valid, in which case a new one takes
    // its place.
    if (!IsValid(MaterialInstance))
    {
        UMaterialInterface* Current = Sprite->GetMaterial(0);
        auto* Adopted = Cast<UMaterialInstanceDynamic>(Current);
        // Adopting the sprite's own instance keeps parameters already set on it; otherwise Current
        // becomes the parent of the new one.
        MaterialInstance = IsValid(Adopted) ? Adopted : UMaterialInstanceDynamic::Create(Current, Outer);
    }
    MaterialInstance->SetTextureParameterValue(NAME_Texture, Loaded);
    // Set on every call, so a sprite whose material was replaced in the meantime shows the
    // instance again.
    Sprite->SetMaterial(0, MaterialInstance);
}

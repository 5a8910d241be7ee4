#pragma once

#include "assets/SoftObjectPtr.h"
#include "assets/Texture2D.h"
#include "game/data/SceneLayer.h"

class AActor;
class UMaterialInstanceDynamic;
class UPrimitiveComponent;

// Puts an actor at the depth (location Y) of a scene layer; X and Z are kept. Without scene data or an
// entry for the layer, or without a live actor, nothing changes.
void ApplySceneLayer(AActor* Actor, ESceneLayer Layer);

// Sets a primitive's translucency sort priority from a translucent layer, truncated toward zero. Without
// scene data or an entry, without a live primitive, or for a value no integer holds, nothing changes.
void ApplyTranslucentLayer(UPrimitiveComponent* Primitive, ETranslucentLayer Layer);

// Shows Texture on Sprite through a dynamic material instance kept in the caller's MaterialInstance slot:
// the first call makes the instance (or adopts the sprite's own when it already is one), later calls only
// change its "Texture" parameter. An unset texture changes nothing; one that does not load sets none.
void SetSpriteTexture(const TSoftObjectPtr<UTexture2D>& Texture, UPrimitiveComponent* Sprite,
                      UMaterialInstanceDynamic*& MaterialInstance, UObject* Outer);

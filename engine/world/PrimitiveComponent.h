#pragma once

#include "core/WeakObjectPtr.h"
#include "world/SceneComponent.h"

#include <vector>

class UMaterialInterface;

// A scene component that is drawn: its materials, its place in the translucent draw order and its
// collision settings.
class UPrimitiveComponent : public USceneComponent
{
    DECLARE_CLASS(UPrimitiveComponent, USceneComponent)

public:
    // Among translucent primitives, higher priorities draw later (on top).
    int32 TranslucencySortPriority = 0;
    void SetTranslucentSortPriority(int32 NewPriority) { TranslucencySortPriority = NewPriority; }
    int32 GetTranslucentSortPriority() const { return TranslucencySortPriority; }

    // Material slots set on this component. A slot holds its material weakly: a material that is gone
    // reads as none.
    virtual int32 GetNumMaterials() const { return static_cast<int32>(Materials.size()); }
    virtual UMaterialInterface* GetMaterial(int32 Index) const;
    // Grows the slots up to Index; a negative index is refused.
    virtual void SetMaterial(int32 Index, UMaterialInterface* Material);

    // The profile is only recorded: there are no profile tables, so it does not change the collision
    // switch.
    void SetCollisionProfileName(FName ProfileName) { CollisionProfileName = ProfileName; }
    FName GetCollisionProfileName() const { return CollisionProfileName; }
    void SetCollisionEnabled(ECollisionEnabled::Type NewType) { CollisionEnabled = NewType; }
    ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
    void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
    {
        bGenerateOverlapEvents = bInGenerateOverlapEvents;
    }
    bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }

    ECanBeCharacterBase CanCharacterStepUpOn = ECB_Yes;

private:
    std::vector<TWeakObjectPtr<UMaterialInterface>> Materials;
    FName CollisionProfileName;
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    bool bGenerateOverlapEvents = true;
};

#pragma once

#include "world/PrimitiveComponent.h"

// A box around the component's origin, given by its half-size; it receives the pointer when its
// collision profile lets the pointer's traces hit it.
class UBoxComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UBoxComponent, UPrimitiveComponent)

public:
    // There are no overlaps to update; the flag is accepted for the callers' sake.
    void SetBoxExtent(const FVector& InBoxExtent, bool bUpdateOverlaps = true);
    const FVector& GetUnscaledBoxExtent() const { return BoxExtent; }
    // The half-size in world units: times the component's world scale, whatever its sign.
    FVector GetScaledBoxExtent() const;

    FBox CalcLocalBounds() const override;

private:
    FVector BoxExtent{32.f, 32.f, 32.f};
};

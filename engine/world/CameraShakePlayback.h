#pragma once

#include "core/MathTypes.h"
#include "core/WeakObjectPtr.h"
#include "world/CameraShakeBase.h"

#include <vector>

struct FMinimalViewInfo;

// The shakes running on one player's camera and the offset they give its view. The offset is kept
// between updates, so that a view taken afresh within the frame (the projections of drawing and of the
// pointer) sees the same shaken view, and a paused game holds the view where its shakes stood.
class FCameraShakePlayback
{
public:
    // Shake is started already; it is marked for deletion once it is finished.
    void Add(UCameraShakeBase* Shake);
    // Advances every shake by DeltaTime against View and keeps what they add to it together.
    void Update(float DeltaTime, const FMinimalViewInfo& View);
    // Adds the kept offset to View.
    void Apply(FMinimalViewInfo& View) const;

    const FVector& GetLocationOffset() const { return LocationOffset; }
    const FRotator& GetRotationOffset() const { return RotationOffset; }

private:
    std::vector<TWeakObjectPtr<UCameraShakeBase>> Shakes;
    FVector LocationOffset;
    FRotator RotationOffset;
};

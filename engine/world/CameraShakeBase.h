#pragma once

#include "core/Class.h"

struct FMinimalViewInfo;

// The base of camera-shake classes; content derives the shakes it plays from a kind of it. The player's
// camera makes one instance per shake played, starts it, updates it every frame that the game is not
// paused, adding its offset to the view, and drops it once it is finished. The base shakes nothing and is
// finished at once.
class UCameraShakeBase : public UObject
{
    DECLARE_CLASS(UCameraShakeBase, UObject)
public:
    // Scale is the strength left by the view's distance from the epicenter, from 0 to 1.
    virtual void StartShake(float Scale) { ShakeScale = Scale; }
    // Advances the shake by DeltaTime and adds its offset at the new time to InOutView.
    virtual void UpdateAndApplyShake(float /*DeltaTime*/, FMinimalViewInfo& /*InOutView*/) {}
    virtual bool IsFinished() const { return true; }
    float GetShakeScale() const { return ShakeScale; }

private:
    float ShakeScale = 1.f;
};

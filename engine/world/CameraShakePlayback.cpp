/*
 * Runs the shakes on a scratch copy of the view and keeps the difference from the view passed in,
 * which Apply can then add to a view repeatedly without advancing them.
 */
#include "world/CameraShakePlayback.h"

#include "world/CameraShakeBase.h"
#include "world/MinimalViewInfo.h"

void FCameraShakePlayback::Add(UCameraShakeBase* Shake)
{
    if (Shake != nullptr)
    {
        Shakes.push_back(Shake);
    }
}

void FCameraShakePlayback::Update(float DeltaTime, const FMinimalViewInfo& View)
{
    FMinimalViewInfo Shaken = View;
    std::erase_if(Shakes,
                  [&](const TWeakObjectPtr<UCameraShakeBase>& Running)
                  {
                      UCameraShakeBase* Shake = Running.Get();
                      if (Shake == nullptr)
                      {
                          return true;
                      }
                      // Updated before the finished check, so a shake's last step still counts in
                      // this frame's offset.
                      Shake->UpdateAndApplyShake(DeltaTime, Shaken);
                      if (!Shake->IsFinished())
                      {
                          return false;
                      }
                      Shake->MarkPendingKill();
                      return true;
                  });
    // If two shakes move X from 100 by 3 and then by -1, the kept offset is 2. With no shakes left
    // it is zero.
    LocationOffset = Shaken.Location - View.Location;
    RotationOffset = Shaken.Rotation - View.Rotation;
}

void FCameraShakePlayback::Apply(FMinimalViewInfo& View) const
{
    View.Location += LocationOffset;
    View.Rotation = View.Rotation + RotationOffset;
}

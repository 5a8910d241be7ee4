/*
 * Keeps a list of running effects, each with its own clock, and rebuilds the combined motor values
 * from them on every tick.
 */
#include "world/ForceFeedbackPlayback.h"

#include "world/ForceFeedbackEffect.h"

#include <cmath>

void FForceFeedbackPlayback::Play(const UForceFeedbackEffect* Effect,
                                  const FForceFeedbackParameters& Parameters)
{
    // The duration must be above zero because Tick divides a looping effect's time by it with
    // fmod.
    if (Effect != nullptr && Effect->GetDuration() > 0.f)
    {
        Active.push_back({Effect, Parameters, 0.f});
    }
}

void FForceFeedbackPlayback::Tick(float DeltaTime, bool bPaused)
{
    // Cleared first, so the motors fall still once effects end or wait out a pause.
    Values = FForceFeedbackValues();
    std::erase_if(Active,
                  [&](FActiveEffect& Running)
                  {
                      const UForceFeedbackEffect* Effect = Running.Effect.Get();
                      if (Effect == nullptr)
                      {
                          return true;
                      }
                      if (bPaused && !Running.Parameters.bPlayWhilePaused)
                      {
                          return false;
                      }
                      const float Duration = Effect->GetDuration();
                      Running.Time += DeltaTime;
                      if (Running.Time >= Duration)
                      {
                          if (!Running.Parameters.bLooping)
                          {
                              return true;
                          }
                          // The remainder is kept so that loops do not drift: with a duration of
                          // 0.5, a time of 0.48 advanced by 0.1 restarts at 0.08, not at 0.
                          Running.Time = std::fmod(Running.Time, Duration);
                      }
                      Effect->GetValues(Running.Time, Values);
                      return false;
                  });
}

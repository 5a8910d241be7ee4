#pragma once

#include "core/WeakObjectPtr.h"
#include "world/ForceFeedbackEffect.h"
#include "world/ForceFeedbackParameters.h"
#include "world/ForceFeedbackValues.h"

#include <vector>

// The force-feedback effects running on one player's controller, and the motor values they make together.
class FForceFeedbackPlayback
{
public:
    // Starts Effect from its beginning beside those already running; an effect without duration, or none,
    // plays nothing.
    void Play(const UForceFeedbackEffect* Effect, const FForceFeedbackParameters& Parameters);
    // Advances the running effects by DeltaTime and takes each motor's strongest value among them. While
    // paused, only effects that play while paused run and count; the others wait where they are. An
    // effect ends at its duration (a looping one starts over) and drops out; so does one whose asset is
    // gone.
    void Tick(float DeltaTime, bool bPaused);
    const FForceFeedbackValues& GetValues() const { return Values; }

private:
    struct FActiveEffect
    {
        TWeakObjectPtr<const UForceFeedbackEffect> Effect;
        FForceFeedbackParameters Parameters;
        float Time = 0.f;
    };
    std::vector<FActiveEffect> Active;
    FForceFeedbackValues Values;
};

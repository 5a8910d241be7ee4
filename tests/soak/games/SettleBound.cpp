/*
 * Adds up, from the rules' data, the longest time a match may take to settle. DataOf fetches each
 * component's data, and a rule without a component or data counts as 0. FallTime and ExplosionTime
 * supply the two terms that need arithmetic.
 */
#include "SettleBound.h"

#include "game/board/Grid.h"
#include "game/data/DestroyComponentData.h"
#include "game/data/ExplosionComponentData.h"
#include "game/data/FigureFallingComponentData.h"
#include "game/data/FlowTimerComponentData.h"
#include "game/data/GameOverComponentData.h"
#include "game/data/SwapComponentData.h"
#include "game/rules/DestroyComponent.h"
#include "game/rules/ExplosionComponent.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/FlowTimerComponent.h"
#include "game/rules/Flow_Match.h"
#include "game/rules/GameOverComponent.h"
#include "game/rules/SwapComponent.h"

#include <cmath>

namespace
{
constexpr float CascadeLinks = 10.f;

template <class TComponent> auto* DataOf(const std::shared_ptr<TComponent>& Component)
{
    return Component != nullptr ? Component->Data.Get() : nullptr;
}

// From rest at the initial speed with the acceleration: the time to cover Distance.
float FallTime(const UFigureFallingComponentData& Falling, float Distance)
{
    const float Speed = Falling.GetInitialSpeed();
    const float Acceleration = Falling.GetAcceleration();
    // Without acceleration the formula below would divide by zero, so the fall is taken at
    // constant speed; no speed either gives 0.
    if (Acceleration <= 0.f)
    {
        return Speed > 0.f ? Distance / Speed : 0.f;
    }
    // The positive root of Distance = Speed * t + Acceleration * t * t / 2: speed 0, acceleration
    // 200 and distance 100 give 200 / 200 = 1 second.
    return (-Speed + std::sqrt(Speed * Speed + 2.f * Acceleration * Distance)) / Acceleration;
}

float ExplosionTime(const UExplosionComponentData& Explosion)
{
    // The area reaches the radius to both sides of its centre: radius 2 gives side 5, so the
    // accumulating delay counts 25 times.
    const float Side = 2.f * static_cast<float>(Explosion.GetExplodeMaxRadius()) + 1.f;
    return Explosion.GetExplodeMaxDelayInitial() + Explosion.GetExplodeMaxDelay() +
           Explosion.GetExplodeMaxDelayAccumulate() * Side * Side;
}
} // namespace

float CountdownSeconds(const FFlow_Match& Flow)
{
    const UFlowTimerComponentData* Timer = DataOf(Flow.FlowTimerComponent);
    return Timer != nullptr ? Timer->GetTimerSeconds() : 0.f;
}

float SettleBound(const FFlow_Match& Flow, const FGrid& Board)
{
    float Link = 0.f;
    if (const USwapComponentData* Swap = DataOf(Flow.SwapComponent))
    {
        Link += Swap->GetSwapTime();
    }
    if (const UExplosionComponentData* Explosion = DataOf(Flow.ExplosionComponent))
    {
        Link += ExplosionTime(*Explosion);
    }
    if (const UDestroyComponentData* Destroy = DataOf(Flow.DestroyComponent))
    {
        Link += Destroy->GetDestroyTime();
    }
    if (const UFigureFallingComponentData* Falling = DataOf(Flow.FallingComponent))
    {
        // Eight rows make nine cell steps; abs below keeps the distance positive whichever way Z
        // steps.
        const float Rows = static_cast<float>(Board.GetSize().Y) + 1.f;
        Link +=
            FallTime(*Falling, Rows * std::abs(Board.GetCellStep().Z)) + Falling->GetFallingStateMaxTime();
    }
    const UGameOverComponentData* GameOver = DataOf(Flow.GameOverComponent);
    return (GameOver != nullptr ? GameOver->GetGameOverPauseTime() : 0.f) + CascadeLinks * Link;
}

/*
 * Starts camera shakes, gamepad vibration and particles through free functions that keep no state
 * between calls. Each one checks its inputs first, then loads the soft reference synchronously,
 * then hands the result to the engine. The shake and the vibration also ask the player's settings,
 * which the particles do not. Because the load comes last, a call turned away by these checks
 * never waits for an asset.
 */
#include "game/rules/Feedback.h"

#include "fx/FXStatics.h"
#include "fx/NiagaraComponent.h"
#include "fx/NiagaraFunctionLibrary.h"
#include "fx/ParticleSystemComponent.h"
#include "game/data/ParticleSystemData_Cascade.h"
#include "game/data/ParticleSystemData_Niagara.h"
#include "game/framework/VantorCamera.h"
#include "game/services/SettingsSubsystem.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"

#include <vector>

namespace
{
// The view stands at the epicenter, so the shake is felt at full strength; the radius only bounds how far
// from it a shake reaches.
constexpr float ShakeOuterRadius = 1000.f;

// Null is ruled out first, so the pending-kill question is put only to an object that exists.
bool IsUsable(const UObject* Object)
{
    return Object != nullptr && !Object->IsPendingKill();
}
} // namespace

void PlayCameraShake(const UObject* WorldContextObject, const TSoftClassPtr<UCameraShakeBase>& Shake)
{
    if (Shake.IsNull() || !IsUsable(WorldContextObject))
    {
        return;
    }
    const USettingsSubsystem* Settings = GetSettingsSubsystem(WorldContextObject);
    if (!IsUsable(Settings) || !Settings->IsCameraShakeEnabled())
    {
        return;
    }
    std::vector<AActor*> Cameras;
    UGameplayStatics::GetAllActorsOfClass(WorldContextObject, AVantorCamera::StaticClass(), Cameras);
    // Only the first camera found counts: its location becomes the epicenter, and further ones are
    // ignored.
    if (Cameras.empty() || !IsUsable(Cameras.front()))
    {
        return;
    }
    // The 0 is the inner radius and the 1 the falloff exponent, so strength drops in a straight
    // line with distance from the epicenter: at 250 units it would be 1 - 250 / 1000 = 0.75.
    UGameplayStatics::PlayWorldCameraShake(WorldContextObject, Shake.LoadSynchronous(),
                                           Cameras.front()->GetActorLocation(), 0.f, ShakeOuterRadius, 1.f,
                                           false);
}

void PlayForceFeedback(const UObject* WorldContextObject, const TSoftObjectPtr<UForceFeedbackEffect>& Effect)
{
    if (!IsUsable(WorldContextObject) || Effect.IsNull())
    {
        return;
    }
    APlayerController* Controller = UGameplayStatics::GetPlayerController(WorldContextObject, 0);
    if (!IsUsable(Controller))
    {
        return;
    }
    const USettingsSubsystem* Settings = GetSettingsSubsystem(WorldContextObject);
    if (!IsUsable(Settings) || !Settings->IsVibrationEnabled())
    {
        return;
    }
    Controller->ClientPlayForceFeedback_Internal(Effect.LoadSynchronous(), FForceFeedbackParameters());
}

UFXSystemComponent* SpawnParticle(const UObject* WorldContextObject, const UParticleSystemData* Data,
                                  FVector Location, FVector Scale)
{
    if (!IsUsable(WorldContextObject) || !IsUsable(Data))
    {
        return nullptr;
    }
    // Pooled for auto release, as the rules keep no reference to the particles they spawn.
    if (const auto* Cascade = Cast<UParticleSystemData_Cascade>(Data))
    {
        return UFXStatics::SpawnEmitterAtLocation(WorldContextObject,
                                                  Cascade->GetParticle().LoadSynchronous(), Location,
                                                  FRotator(), Scale, true, EPSCPoolMethod::AutoRelease, true);
    }
    if (const auto* Niagara = Cast<UParticleSystemData_Niagara>(Data))
    {
        // Both flags stand before the pool method here, while the Cascade call has it between
        // them; keep the orders apart when editing either call.
        return UNiagaraFunctionLibrary::SpawnSystemAtLocation(
            WorldContextObject, Niagara->GetParticle().LoadSynchronous(), Location, FRotator(), Scale, true,
            true, ENCPoolMethod::AutoRelease, true);
    }
    // Data of any other class has no system to spawn and ends here.
    return nullptr;
}

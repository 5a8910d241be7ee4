#pragma once

#include "assets/SoftObjectPtr.h"
#include "core/MathTypes.h"
#include "world/CameraShakeBase.h"
#include "world/ForceFeedbackEffect.h"

class UFXSystemComponent;
class UObject;
class UParticleSystemData;

// The physical and visual feedback of the match rules. Each function quietly does nothing (SpawnParticle
// returns none) when anything it needs is missing or pending kill, when a reference holds no path or does
// not load as its kind, or when the player switched the feedback off; callers need not test any of it.

// A world camera shake of Shake's class around the game's camera, which is the player's view. The class
// is loaded only when the player allows camera shakes and there is a camera.
void PlayCameraShake(const UObject* WorldContextObject, const TSoftClassPtr<UCameraShakeBase>& Shake);

// Effect, played once on player controller 0's gamepad when the player allows vibration.
void PlayForceFeedback(const UObject* WorldContextObject, const TSoftObjectPtr<UForceFeedbackEffect>& Effect);

// The Cascade or Niagara system that Data names (the kind follows Data's class), at Location with Scale
// and no rotation, freed by the engine when it is done. The caller may set the component up at once but
// keeps no reference to it.
UFXSystemComponent* SpawnParticle(const UObject* WorldContextObject, const UParticleSystemData* Data,
                                  FVector Location, FVector Scale);

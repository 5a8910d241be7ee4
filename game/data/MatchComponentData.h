/*
 * Holds the run length that counts as a match, and soft references to the camera shakes and force
 * feedback that go with the outcomes. Callers get the references, not the assets, and resolve them
 * on their own. Load resolves them all beforehand through the IAssetLoadingObject interface.
 */
#pragma once

#include "assets/DataAsset.h"
#include "assets/SoftObjectPtr.h"
#include "game/data/AssetLoadingObject.h"
#include "world/CameraShakeBase.h"
#include "world/ForceFeedbackEffect.h"

// Runs, and the feedback of matches, explosions and refused swaps.
class UMatchComponentData : public UDataAsset, public IAssetLoadingObject
{
    DECLARE_CLASS(UMatchComponentData, UDataAsset)
public:
    // Registered with a lower bound of 2; the default is 3.
    int32 GetMatchValue() const { return MatchValue; }
    // Like the getters below, this returns a reference into the asset, which must not be kept
    // longer than the asset lives.
    const TSoftClassPtr<UCameraShakeBase>& GetCameraShakeMatch() const { return CameraShakeMatch; }
    const TSoftClassPtr<UCameraShakeBase>& GetCameraShakeMatchFail() const { return CameraShakeMatchFail; }
    const TSoftClassPtr<UCameraShakeBase>& GetCameraShakeExplode() const { return CameraShakeExplode; }
    const TSoftClassPtr<UCameraShakeBase>& GetCameraShakeMatchBetter() const
    {
        return CameraShakeMatchBetter;
    }
    const TSoftClassPtr<UCameraShakeBase>& GetCameraShakeMatchCombo() const { return CameraShakeMatchCombo; }
    const TSoftClassPtr<UCameraShakeBase>& GetCameraShakeExplodeAll() const { return CameraShakeExplodeAll; }
    const TSoftObjectPtr<UForceFeedbackEffect>& GetForceFeedbackSmall() const { return ForceFeedbackSmall; }
    const TSoftObjectPtr<UForceFeedbackEffect>& GetForceFeedbackLarge() const { return ForceFeedbackLarge; }

    void Load() override;

private:
    int32 MatchValue = 3;
    // The shakes are soft class references: they name a class to make a shake from, not a finished
    // object. They start out unset.
    TSoftClassPtr<UCameraShakeBase> CameraShakeMatch;
    TSoftClassPtr<UCameraShakeBase> CameraShakeMatchFail;
    TSoftClassPtr<UCameraShakeBase> CameraShakeExplode;
    TSoftClassPtr<UCameraShakeBase> CameraShakeMatchBetter;
    TSoftClassPtr<UCameraShakeBase> CameraShakeMatchCombo;
    TSoftClassPtr<UCameraShakeBase> CameraShakeExplodeAll;
    // Force feedback effects are assets themselves, hence object references here and not class
    // references.
    TSoftObjectPtr<UForceFeedbackEffect> ForceFeedbackSmall;
    TSoftObjectPtr<UForceFeedbackEffect> ForceFeedbackLarge;
};

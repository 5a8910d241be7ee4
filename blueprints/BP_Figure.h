#pragma once

#include "assets/CurveFloat.h"
#include "assets/CurveVector.h"
#include "assets/SoftObjectPtr.h"
#include "blueprints/FigureLook.h"
#include "game/data/Figure.h"

#include <functional>

class UTextRenderComponent;
class UTimelineComponent;

// The figure class of the game's content: it gives the figure's effect events their look. Each effect is a
// timeline over curve assets (content/Curves, times from 0 to 1) that the effect stretches over its
// duration; the effects only ever touch this figure's own picture, never the figure's place, which the
// rules own, nor another figure, which may have gone to the pool meanwhile.
class ABP_Figure : public AFigure
{
    DECLARE_CLASS(ABP_Figure, AFigure)
public:
    ABP_Figure();

    void BeginPlay() override;

    // Stops every effect and puts the picture back at rest. The figure calls it itself when it goes to
    // the pool, so that a figure taken out again starts clean whatever it was showing.
    void InitEffect() override;
    void SelectEffect(bool bSelect) override;
    void SetSwappingEffect(AFigure* OtherFigure, bool bNewSwapping, bool bMainFigure,
                           float Duration) override;
    void SwapFailEffect(const FVector& PotentialSwapLocation, float Duration, bool bMainFigure) override;
    void SetDestroyingEffect(bool bNewDestroying, float TimeToDestroy) override;
    void DestroyFigureEffect() override;
    void StartFallingEffect() override;
    void StopFallingEffect(float FallingStateTime) override;
    void SpawnFromAboveEffect() override;
    void EnableDebugEffect(const bool bNewEnabled, FIntPoint Point) override;

    const UTextRenderComponent* GetDebugLabel() const { return DebugLabel; }

private:
    // Shows Look on the sprite and its material; every effect's timeline calls it after its tracks.
    void ApplyLook();
    // Plays Timeline from its start over Seconds; false, leaving it stopped, for no time at all.
    static bool PlayOver(UTimelineComponent* Timeline, float Seconds);
    void AddFloatTrack(UTimelineComponent* Timeline, const TSoftObjectPtr<UCurveFloat>& Curve,
                       std::function<void(float)> Write);

    UTimelineComponent* SelectTimeline = nullptr;
    UTimelineComponent* SwapTimeline = nullptr;
    UTimelineComponent* SwapFailTimeline = nullptr;
    UTimelineComponent* DestroyTimeline = nullptr;
    UTimelineComponent* LandTimeline = nullptr;
    UTimelineComponent* SpawnTimeline = nullptr;
    UTextRenderComponent* DebugLabel = nullptr;

    // Tuning, which a class asset of this class may override (docs/art.md).
    TSoftObjectPtr<UCurveFloat> SelectPulseCurve;
    TSoftObjectPtr<UCurveFloat> SwapSlideCurve;
    TSoftObjectPtr<UCurveFloat> SwapLiftCurve;
    TSoftObjectPtr<UCurveFloat> SwapFailNudgeCurve;
    TSoftObjectPtr<UCurveFloat> SwapFailTintCurve;
    TSoftObjectPtr<UCurveFloat> SwapFailFlinchCurve;
    TSoftObjectPtr<UCurveFloat> DestroyScaleCurve;
    TSoftObjectPtr<UCurveFloat> DestroyOpacityCurve;
    TSoftObjectPtr<UCurveVector> LandSquashCurve;
    TSoftObjectPtr<UCurveFloat> SpawnFadeCurve;
    float SelectPulseSeconds = 0.6f;
    float SpawnFadeSeconds = 0.2f;
    // The rules may give a landing no fallen time at all; the squash still shows for this long.
    float LandSquashMinSeconds = 0.12f;
    FLinearColor SwapFailTint{1.f, 0.45f, 0.45f, 1.f};

    FFigureLook Look;
    bool bSwapMain = false;
    bool bSwapFailMain = false;
};

/*
 * Turns a figure's effect events into changes of its picture. The constructor makes the timelines
 * and BeginPlay gives them their curve tracks. An effect starts its timeline through PlayOver; as
 * it runs, the tracks write their values into the shared Look, and ApplyLook then carries the
 * whole Look to the sprite and its material. Code that changes Look outside a track calls
 * ApplyLook itself, or the change would wait for the next timeline update. InitEffect stops
 * everything and returns Look to rest.
 */
#include "blueprints/BP_Figure.h"

#include "core/Format.h"
#include "paper2d/MaterialInstanceDynamic.h"
#include "paper2d/PaperSpriteComponent.h"
#include "world/TextRenderComponent.h"
#include "world/TimelineComponent.h"

#include <algorithm>

IMPLEMENT_CLASS(ABP_Figure, "/Game/Blueprints/BP_Figure.BP_Figure_C")
void ABP_Figure::DescribeClass(TClassBuilder<ABP_Figure>& Class)
{
    // The tuning values are registered by name here; a new one that a class asset should be able
    // to set needs its own line.
    Class.Property<&ABP_Figure::SelectPulseCurve>("SelectPulseCurve");
    Class.Property<&ABP_Figure::SwapSlideCurve>("SwapSlideCurve");
    Class.Property<&ABP_Figure::SwapLiftCurve>("SwapLiftCurve");
    Class.Property<&ABP_Figure::SwapFailNudgeCurve>("SwapFailNudgeCurve");
    Class.Property<&ABP_Figure::SwapFailTintCurve>("SwapFailTintCurve");
    Class.Property<&ABP_Figure::SwapFailFlinchCurve>("SwapFailFlinchCurve");
    Class.Property<&ABP_Figure::DestroyScaleCurve>("DestroyScaleCurve");
    Class.Property<&ABP_Figure::DestroyOpacityCurve>("DestroyOpacityCurve");
    Class.Property<&ABP_Figure::LandSquashCurve>("LandSquashCurve");
    Class.Property<&ABP_Figure::SpawnFadeCurve>("SpawnFadeCurve");
    Class.Property<&ABP_Figure::SelectPulseSeconds>("SelectPulseSeconds");
    Class.Property<&ABP_Figure::SpawnFadeSeconds>("SpawnFadeSeconds");
    Class.Property<&ABP_Figure::LandSquashMinSeconds>("LandSquashMinSeconds");
    Class.Property<&ABP_Figure::SwapFailTint>("SwapFailTint");
    // Registered because the constructor binds the timelines to this function by name; the two
    // strings must stay the same.
    Class.Function<&ABP_Figure::ApplyLook>("ApplyLook");
}

namespace
{
// The asset's name stands twice, as package and as object: C_SwapLift gives
// /Game/Curves/C_SwapLift.C_SwapLift.
std::string CurvePath(std::string_view Name)
{
    return Format("/Game/Curves/{}.{}", Name, Name);
}
} // namespace

ABP_Figure::ABP_Figure()
    : SelectPulseCurve(CurvePath("C_SelectPulse")), SwapSlideCurve(CurvePath("C_SwapSlide")),
      SwapLiftCurve(CurvePath("C_SwapLift")), SwapFailNudgeCurve(CurvePath("C_SwapFailNudge")),
      SwapFailTintCurve(CurvePath("C_SwapFailTint")), SwapFailFlinchCurve(CurvePath("C_SwapFailFlinch")),
      DestroyScaleCurve(CurvePath("C_DestroyScale")), DestroyOpacityCurve(CurvePath("C_DestroyOpacity")),
      LandSquashCurve(CurvePath("C_LandSquash")), SpawnFadeCurve(CurvePath("C_SpawnFade"))
{
    SelectTimeline = CreateDefaultSubobject<UTimelineComponent>("SelectTimeline");
    SwapTimeline = CreateDefaultSubobject<UTimelineComponent>("SwapTimeline");
    SwapFailTimeline = CreateDefaultSubobject<UTimelineComponent>("SwapFailTimeline");
    DestroyTimeline = CreateDefaultSubobject<UTimelineComponent>("DestroyTimeline");
    LandTimeline = CreateDefaultSubobject<UTimelineComponent>("LandTimeline");
    SpawnTimeline = CreateDefaultSubobject<UTimelineComponent>("SpawnTimeline");
    FOnTimelineEvent Apply;
    Apply.BindUFunction(this, "ApplyLook");
    for (UTimelineComponent* Timeline :
         {SelectTimeline, SwapTimeline, SwapFailTimeline, DestroyTimeline, LandTimeline, SpawnTimeline})
    {
        // All timelines are one second long, matching curves that run from 0 to 1, so PlayOver can
        // set a duration through the play rate alone. InitEffect repeats this list of timelines: a
        // new one belongs in both.
        Timeline->SetTimelineLength(1.f);
        Timeline->SetTimelinePostUpdateFunc(Apply);
    }
    // Only the selection pulse repeats; it runs until SelectEffect or InitEffect stops it.
    SelectTimeline->SetLooping(true);
    DebugLabel = CreateDefaultSubobject<UTextRenderComponent>("DebugLabel");
    DebugLabel->SetupAttachment(GetRootComponent());
    // Above the middle of the figure: the board's own debug labels name the cell at its middle.
    DebugLabel->SetRelativeLocation({0.f, 0.f, 36.f});
    DebugLabel->SetCollisionProfileName("NoCollision");
    DebugLabel->SetTextRenderColor({1.f, 0.9f, 0.3f, 1.f});
    DebugLabel->SetWorldSize(30.f);
}

// Loads the curve and adds it to Timeline as a track that passes its value to Write. The callback
// is bound weakly to this figure, since Write captures the figure's pointer.
void ABP_Figure::AddFloatTrack(UTimelineComponent* Timeline, const TSoftObjectPtr<UCurveFloat>& Curve,
                               std::function<void(float)> Write)
{
    Timeline->AddInterpFloat(Curve.LoadSynchronous(),
                             FOnTimelineFloat::CreateWeakLambda(this, std::move(Write)));
}

// The curve properties are read once, here, so an override has to be in place before play begins
// for this figure.
void ABP_Figure::BeginPlay()
{
    Super::BeginPlay();
    // Curves are assets: loaded once, shared by every figure, alive as long as the program.
    AddFloatTrack(SelectTimeline, SelectPulseCurve, [this](float Value) { Look.SelectScale = Value; });
    AddFloatTrack(SwapTimeline, SwapSlideCurve, [this](float Value) { Look.SwapAlpha = Value; });
    // The slide applies to both figures of a swap, the lift only to the main one. The flag is read
    // when the track runs, not when it is added, so one track serves both roles.
    AddFloatTrack(SwapTimeline, SwapLiftCurve,
                  [this](float Value) { Look.SwapScale = bSwapMain ? Value : 1.f; });
    AddFloatTrack(SwapFailTimeline, SwapFailNudgeCurve, [this](float Value) { Look.NudgeAlpha = Value; });
    // A refused swap splits its roles the same way: the main figure takes the tint and the other
    // one the flinch, while the unused value is held at rest.
    AddFloatTrack(SwapFailTimeline, SwapFailTintCurve,
                  [this](float Value) { Look.NudgeTintAlpha = bSwapFailMain ? Value : 0.f; });
    AddFloatTrack(SwapFailTimeline, SwapFailFlinchCurve,
                  [this](float Value) { Look.FlinchScale = bSwapFailMain ? 1.f : Value; });
    AddFloatTrack(DestroyTimeline, DestroyScaleCurve, [this](float Value) { Look.DestroyScale = Value; });
    AddFloatTrack(DestroyTimeline, DestroyOpacityCurve, [this](float Value) { Look.DestroyOpacity = Value; });
    LandTimeline->AddInterpVector(
        LandSquashCurve.LoadSynchronous(),
        FOnTimelineVector::CreateWeakLambda(this, [this](FVector Value) { Look.SquashScale = Value; }));
    AddFloatTrack(SpawnTimeline, SpawnFadeCurve, [this](float Value) { Look.SpawnOpacity = Value; });
    // Starts the figure from the rest look, with the sprite and material already showing it.
    InitEffect();
}

bool ABP_Figure::PlayOver(UTimelineComponent* Timeline, float Seconds)
{
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times, before the division below.
    if (!(Seconds > 0.f))
    {
        Timeline->Stop();
        return false;
    }
    // The rate stretches the one-second timeline over Seconds: 0.25 seconds gives a rate of 4.
    Timeline->SetPlayRate(1.f / Seconds);
    Timeline->PlayFromStart();
    return true;
}

void ABP_Figure::ApplyLook()
{
    UPaperSpriteComponent* Sprite = GetSprite();
    const FBox Picture = Sprite->CalcLocalBounds();
    // Without valid bounds the half height is 0, so a squash shifts nothing; the swap and nudge
    // offsets still apply.
    Sprite->SetRelativeLocation(Look.Offset(Picture.bIsValid ? Picture.GetExtent().Z : 0.f));
    Sprite->SetRelativeScale3D(Look.Scale());
    // Position and scale are set even when there is no material; only opacity and tint depend on
    // it.
    if (UMaterialInstanceDynamic* Material = GetMaterialInstance())
    {
        Material->SetScalarParameterValue(NAME_SpriteOpacity, Look.Opacity());
        Material->SetVectorParameterValue(NAME_SpriteTint, Look.Tint());
    }
}

void ABP_Figure::InitEffect()
{
    // The timelines stop before Look is reset, so that none goes on writing its old effect into
    // the fresh look.
    for (UTimelineComponent* Timeline :
         {SelectTimeline, SwapTimeline, SwapFailTimeline, DestroyTimeline, LandTimeline, SpawnTimeline})
    {
        Timeline->Stop();
    }
    Look = FFigureLook();
    DebugLabel->SetText(FText());
    ApplyLook();
}

void ABP_Figure::SelectEffect(bool bSelect)
{
    // Once the pulse plays, its track drives the scale. Deselecting, or a pulse time of zero,
    // falls through to put the scale back to 1 at once, wherever the pulse had got to.
    if (bSelect && PlayOver(SelectTimeline, SelectPulseSeconds))
    {
        return;
    }
    SelectTimeline->Stop();
    Look.SelectScale = 1.f;
    ApplyLook();
}

void ABP_Figure::SetSwappingEffect(AFigure* OtherFigure, bool bNewSwapping, bool bMainFigure, float Duration)
{
    // The rules exchange the two figures' places when the swap ends, so the slide ends at rest: the
    // picture is then where the figure itself now stands.
    SwapTimeline->Stop();
    Look.SwapAlpha = 0.f;
    Look.SwapScale = 1.f;
    // At the end of a swap, or without a valid partner, the picture simply stays at the rest
    // values set above.
    if (bNewSwapping && IsValid(OtherFigure))
    {
        // The other figure is read now, once: it may be destroyed and pooled before this swap ends.
        const FVector Toward = OtherFigure->GetActorLocation() - GetActorLocation();
        // Only the part in the board's plane is kept. With the partner 100 units to the right the
        // offset is (100, 0, 0), and a SwapAlpha of 0.25 shows the picture 25 units along.
        Look.SwapOffset = {Toward.X, 0.f, Toward.Z};
        // Set before the timeline starts, because the lift track reads it.
        bSwapMain = bMainFigure;
        PlayOver(SwapTimeline, Duration);
    }
    ApplyLook();
}

void ABP_Figure::SwapFailEffect(const FVector& PotentialSwapLocation, float Duration, bool bMainFigure)
{
    const FVector Toward = PotentialSwapLocation - GetActorLocation();
    // The figure in the aimed cell stands on the target itself: it flinches instead of moving.
    Look.NudgeOffset = bMainFigure ? FVector(Toward.X, 0.f, Toward.Z) : FVector::ZeroVector();
    Look.NudgeTint = SwapFailTint;
    bSwapFailMain = bMainFigure;
    // With no time to play, no track would bring these values back, so anything left from an
    // earlier refused swap is cleared by hand.
    if (!PlayOver(SwapFailTimeline, Duration))
    {
        Look.NudgeAlpha = Look.NudgeTintAlpha = 0.f;
        Look.FlinchScale = 1.f;
    }
    ApplyLook();
}

void ABP_Figure::SetDestroyingEffect(bool bNewDestroying, float TimeToDestroy)
{
    // A second destroy of a figure already destroying starts its shrink again; the end of a destroy
    // leaves the last look on the figure, which is hidden and pooled right after.
    if (bNewDestroying)
    {
        // Full size and opacity are restored first, so even a destroy with no duration shows the
        // figure whole until it is removed.
        Look.DestroyScale = Look.DestroyOpacity = 1.f;
        PlayOver(DestroyTimeline, TimeToDestroy);
        ApplyLook();
        return;
    }
    DestroyTimeline->Stop();
}

void ABP_Figure::DestroyFigureEffect()
{
    InitEffect();
}

void ABP_Figure::StartFallingEffect()
{
    // A figure can fall again while its last landing still squashes; the squash is dropped so that
    // it falls in its normal shape.
    LandTimeline->Stop();
    Look.SquashScale = FVector::OneVector();
    ApplyLook();
}

void ABP_Figure::StopFallingEffect(float FallingStateTime)
{
    // A fallen time of 0 is raised to the minimum, by default 0.12 seconds; longer times stretch
    // the squash with them.
    PlayOver(LandTimeline, std::max(FallingStateTime, LandSquashMinSeconds));
}

void ABP_Figure::SpawnFromAboveEffect()
{
    if (PlayOver(SpawnTimeline, SpawnFadeSeconds))
    {
        // Made transparent at once, so the figure does not show opaque before the timeline's first
        // update. If the fade has no duration this is skipped, and the opacity stays as it was.
        Look.SpawnOpacity = 0.f;
        ApplyLook();
    }
}

void ABP_Figure::EnableDebugEffect(const bool bNewEnabled, FIntPoint Point)
{
    // The label shows the cell as "3,5" and is switched off by emptying its text, which InitEffect
    // does too.
    DebugLabel->SetText(bNewEnabled ? FText::FromString(Format("{},{}", Point.X, Point.Y)) : FText());
}

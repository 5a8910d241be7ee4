/*
 * Turns an explode figure into a score, a sound, a camera shake and one or more destroy requests.
 * Explode checks the figure and the rules it needs, then picks the shape from the combo stored by
 * CopyCombo, not from the live one. Each shape scores its blast before asking for the destroy,
 * since that request sets the flags by which FiguresToScore leaves figures out. Each also enters
 * its figure in InProgressFigures first, so that the destroy component does not chain it again.
 * Other explode figures caught in the blast come back through AddPendingExplosion.
 */
#include "game/rules/ExplosionComponent.h"

#include "game/board/FigureGrid.h"
#include "game/data/ComboComponentData.h"
#include "game/data/ExplosionComponentData.h"
#include "game/data/Figure.h"
#include "game/data/FigureBehaviorData.h"
#include "game/data/FigureData.h"
#include "game/data/MatchComponentData.h"
#include "game/data/SoundThemeData.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/DestroyComponent.h"
#include "game/rules/Feedback.h"
#include "game/rules/MatchComponent.h"
#include "game/rules/ScoreComponent.h"
#include "game/rules/ThemeSound.h"
#include "world/Actor.h"

#include <algorithm>

namespace
{
bool IsExplodeFigure(const AFigure* Figure)
{
    const UFigureData* Kind = Figure != nullptr ? Figure->GetData() : nullptr;
    const UFigureBehaviorData* Behavior = Kind != nullptr ? Kind->GetBehavior() : nullptr;
    return Behavior != nullptr && Behavior->GetSelectEvent() == ESelectBehaviorEvent::Explode;
}

// Figures already on their way off the board earn nothing a second time.
std::vector<AFigure*> FiguresToScore(const std::vector<AFigure*>& Figures)
{
    std::vector<AFigure*> Scored;
    std::copy_if(Figures.begin(), Figures.end(), std::back_inserter(Scored),
                 [](const AFigure* Figure)
                 { return !Figure->GetDestroying() && !Figure->GetPreDestroying(); });
    return Scored;
}
} // namespace

FExplosionComponent::FExplosionComponent(UExplosionComponentData* InData, AActor* InOwner)
    : Owner(InOwner), Data(InData)
{
}

FExplosionComponent::~FExplosionComponent() = default;

void FExplosionComponent::Init()
{
    const FComponentRegistry& Registry = FComponentRegistry::Get();
    ComboComponent = Registry.ComboComponent;
    DestroyComponent = Registry.DestroyComponent;
    ScoreComponent = Registry.ScoreComponent;
    MatchComponent = Registry.MatchComponent;
}

// Only queues, because the destroy component calls this while it walks its own shared lists; an
// explosion started here would ask for a destroy and refill them. Whether the figure is still on
// the board is tested by Explode.
void FExplosionComponent::AddPendingExplosion(AFigure* Figure)
{
    PendingExplosions.push_back(Figure);
}

// Both values are taken together, so that Explode compares a combo with the cap of the same
// moment.
void FExplosionComponent::CopyCombo(const FComboComponent& Combo)
{
    AccumulatedComboCopy = Combo.AccumulatedCombo;
    MaxComboCopy = Combo.GetMaxCombo();
}

void FExplosionComponent::Explode(AFigure* Figure)
{
    const std::shared_ptr<FMatchComponent> Match = MatchComponent.lock();
    const UMatchComponentData* MatchData = Match != nullptr ? Match->Data.Get() : nullptr;
    const std::shared_ptr<FFigureGrid> Board = FigureGrid.lock();
    const UExplosionComponentData* Settings = Data.Get();
    const std::shared_ptr<FDestroyComponent> Destroy = DestroyComponent.lock();
    // A figure pooled since it was queued is hidden, or stands elsewhere as another figure: no explosion.
    if (MatchData == nullptr || Board == nullptr || Settings == nullptr || Destroy == nullptr ||
        !IsValid(Figure) || !Board->IsOnBoard(Figure))
    {
        return;
    }
    // The context holds plain references; the shared pointers locked above keep the board and the
    // destroy component alive until the explosion returns.
    const FExplosionContext Context{*MatchData, *Board, *Settings, *Destroy};
    // With a cap of 5, a copy of 0 explodes alone, 3 goes ring by ring and 5 is the full
    // explosion. This test comes first, so that a copy and cap both still at 0 do not count as the
    // maximum.
    if (AccumulatedComboCopy < 1)
    {
        ExplodeSingle(Figure, Context);
    }
    else if (AccumulatedComboCopy == MaxComboCopy)
    {
        ExplodeFull(Figure, Context);
    }
    else
    {
        ExplodeGeneric(Figure, Context);
    }
}

// Destroys only the figure itself and, unlike the area explosions, leaves the combo as it is. The
// zero delay starts the effect at once, and the explode delay is added to the time before the
// figure is pooled.
void FExplosionComponent::ExplodeSingle(AFigure* Figure, const FExplosionContext& Context)
{
    const std::vector<AFigure*> Blast = {Figure};
    if (const std::shared_ptr<FScoreComponent> Score = ScoreComponent.lock())
    {
        Score->AddExplosionScore(Figure, FiguresToScore(Blast));
    }
    PlayThemeSound(Owner.Get(), &USoundThemeData::GetExplodeSound);
    PlayCameraShake(Owner.Get(), Context.MatchData.GetCameraShakeExplode());
    InProgressFigures.push_back(Figure);
    Context.Destroy.DestroyFigures(Blast, EDestroyContext::Explode, 0.f, Context.Settings.GetExplodeDelay());
}

void FExplosionComponent::ExplodeFull(AFigure* Figure, const FExplosionContext& Context)
{
    const int32 Radius = Context.Settings.GetExplodeMaxRadius();
    std::vector<AFigure*> Blast;
    switch (Context.Settings.GetExplodeMaxMode())
    {
    case EExplodeMaxMode::Cross:
        Blast = Context.Board.GetFiguresInCrossAround(Figure, Radius);
        break;
    case EExplodeMaxMode::Square:
        Blast = Context.Board.GetFiguresInSquare(Figure, Radius);
        break;
    case EExplodeMaxMode::SquareNoCorners:
        Blast = Context.Board.GetFiguresInSquareNoCorners(Figure, Radius);
        break;
    case EExplodeMaxMode::All:
        // The whole board, moving figures too.
        for (const auto& [Other, Cell] : Context.Board.Figures)
        {
            // Left out here because the figure is appended below for every mode; otherwise it
            // would stand in the blast twice.
            if (Other != Figure)
            {
                Blast.push_back(Other);
            }
        }
        break;
    }
    Blast.push_back(Figure);
    if (const std::shared_ptr<FScoreComponent> Score = ScoreComponent.lock())
    {
        Score->AddFullExplosionScore(Figure, FiguresToScore(Blast));
    }
    PlayThemeSound(Owner.Get(), &USoundThemeData::GetExplodeMaxSound);
    PlayCameraShake(Owner.Get(), Context.MatchData.GetCameraShakeExplodeAll());
    PlayForceFeedback(Owner.Get(), Context.MatchData.GetForceFeedbackLarge());
    // A full explosion caught while another explosion runs waits, so the two read as one after the other.
    const bool bAnotherInProgress =
        std::any_of(InProgressFigures.begin(), InProgressFigures.end(), IsExplodeFigure);
    const float Delay = bAnotherInProgress ? Context.Settings.GetExplodeMaxDelayAccumulate() : 0.f;
    // Added only after the test above, which would otherwise find this figure itself and choose
    // the delay.
    InProgressFigures.push_back(Figure);
    Context.Destroy.DestroyFigures(Blast, EDestroyContext::ExplodeAll, Delay,
                                   Context.Settings.GetExplodeMaxDelay());
    // Clears the live combo only. The copies stay, so explode figures chained by this blast still
    // explode with the combo it had.
    ResetCombo();
}

void FExplosionComponent::ExplodeGeneric(AFigure* Figure, const FExplosionContext& Context)
{
    const UExplosionComponentData& Settings = Context.Settings;
    // The lookup is by the exact combo; one without an entry gets a radius of 1.
    const int32* Mapped = Settings.GetExplodeGenericComboToPointMap().Find(AccumulatedComboCopy);
    const int32 Radius = Mapped != nullptr ? *Mapped : 1;
    const bool bCross = Settings.GetExplodeGenericByCross();
    const float Delay = Settings.GetExplodeDelay();
    const float RingDelay = Settings.GetExplodeDelayInitialAccumulate();
    std::vector<AFigure*> Blast = bCross ? Context.Board.GetFiguresInCrossAround(Figure, Radius)
                                         : Context.Board.GetFiguresInSquare(Figure, Radius);
    Blast.push_back(Figure);
    // The points count every figure within the radius, although the rings go one after the other.
    if (const std::shared_ptr<FScoreComponent> Score = ScoreComponent.lock())
    {
        Score->AddExplosionScore(Figure, FiguresToScore(Blast));
    }
    PlayThemeSound(Owner.Get(), &USoundThemeData::GetExplodeSound);
    PlayCameraShake(Owner.Get(), Context.MatchData.GetCameraShakeExplode());
    InProgressFigures.push_back(Figure);
    // Relies on the board test in Explode: a figure that is not on the board has no cell to find.
    const FIntPoint Centre = *Context.Board.Figures.Find(Figure);
    // There are no rings to stagger, so the whole blast goes in one request.
    if (Radius < 1)
    {
        Context.Destroy.DestroyFigures(Blast, EDestroyContext::Explode, 0.f, Delay);
        ResetCombo();
        return;
    }
    // The centre stays until the outermost ring is due. With a radius of 3, a ring delay of 0.1
    // and an explode delay of 0.2 its extra time is 0.5. Ring 1 starts at 0.1 and, when rings wait
    // for each other, gets 2 * 0.1 + 0.2 = 0.4; ring 3 starts at 0.3 and gets 0.2. All end at 0.5
    // plus the destroy time.
    Context.Destroy.DestroyFigures({Figure}, EDestroyContext::Explode, 0.f, Radius * RingDelay + Delay);
    std::vector<AFigure*> Done = {Figure};
    float RingStart = 0.f;
    for (int32 Ring = 1; Ring <= Radius; ++Ring)
    {
        // Each ring asks again and leaves out the rings before it, so it holds the figures at exactly
        // this distance, in the query's order.
        RingStart += RingDelay;
        std::vector<AFigure*> Figures = bCross ? Context.Board.GetFiguresInCross(Centre, Ring)
                                               : Context.Board.GetFiguresInSquare(Figure, Ring);
        std::erase_if(Figures, [&Done](AFigure* Other)
                      { return std::find(Done.begin(), Done.end(), Other) != Done.end(); });
        // RingStart has already moved on, so an empty ring leaves a pause and the rings beyond it
        // keep their times.
        if (Figures.empty())
        {
            continue;
        }
        // With bWaitDestroyingFigures every ring leaves the board together with the outermost one.
        const float ExtraTime = Settings.GetWaitDestroyingFigures()
                                    ? static_cast<float>(Radius - Ring) * RingDelay + Delay
                                    : Delay;
        Context.Destroy.DestroyFigures(Figures, EDestroyContext::Explode, RingStart, ExtraTime);
        Done.insert(Done.end(), Figures.begin(), Figures.end());
    }
    ResetCombo();
}

// Puts the live combo back to its start. The countdown is restarted only if the combo's data is
// still there.
void FExplosionComponent::ResetCombo()
{
    const std::shared_ptr<FComboComponent> Combo = ComboComponent.lock();
    if (Combo == nullptr)
    {
        return;
    }
    Combo->SetCombo(0);
    Combo->SetComboAccumulated(0);
    if (const UComboComponentData* ComboData = Combo->Data.Get())
    {
        Combo->ComboCountdown = ComboData->GetStartComboCount();
    }
}

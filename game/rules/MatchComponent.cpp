#include "game/rules/MatchComponent.h"

#include "core/Log.h"
#include "game/data/Figure.h"
#include "game/data/FigureBehaviorData.h"
#include "game/data/FigureData.h"
#include "game/data/MatchComponentData.h"
#include "game/data/SoundThemeData.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/Feedback.h"
#include "game/rules/FigureCellIndex.h"
#include "game/rules/ThemeSound.h"
#include "world/Actor.h"

#include <algorithm>

namespace
{
// Moving or leaving figures end a line, and are not matched themselves; a swapping one is still on its cell.
bool IsSettled(const AFigure& Figure)
{
    return !Figure.GetFalling() && !Figure.GetFallenState() && !Figure.GetDestroying();
}

bool JoinsRunOf(const AFigure* Candidate, const AFigure& Figure)
{
    return Candidate != nullptr && !Candidate->IsPendingKill() && Candidate->GetData() == Figure.GetData() &&
           IsSettled(*Candidate);
}

bool CanStartRun(const AFigure* Figure)
{
    const UFigureData* Kind = IsValid(Figure) ? Figure->GetData() : nullptr;
    const UFigureBehaviorData* Behavior = Kind != nullptr ? Kind->GetBehavior() : nullptr;
    return Behavior != nullptr && Behavior->GetMatchEvent() == EMatchBehaviorEvent::Match;
}

void AppendOnce(std::vector<AFigure*>& Result, AFigure* Figure)
{
    if (std::find(Result.begin(), Result.end(), Figure) == Result.end())
    {
        Result.push_back(Figure);
    }
}

// The figures of a map, looked up through an index while a check has one built.
struct FFigureCells
{
    const FFigureMap& Map;
    const FFigureCellIndex& Index;
    AFigure* At(FIntPoint Cell) const { return Index.GetFigureAt(Cell, Map); }
};

// How many figures join Figure's run from its Cell on, one Step at a time.
int32 CountJoining(const AFigure& Figure, FIntPoint Cell, FIntPoint Step, const FFigureCells& Cells)
{
    int32 Count = 0;
    for (FIntPoint Probe = Cell + Step; JoinsRunOf(Cells.At(Probe), Figure); Probe = Probe + Step)
    {
        ++Count;
    }
    return Count;
}

void AppendJoining(FIntPoint Cell, FIntPoint Step, int32 Count, const FFigureCells& Cells,
                   std::vector<AFigure*>& Result)
{
    FIntPoint Probe = Cell;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Probe = Probe + Step;
        AppendOnce(Result, Cells.At(Probe));
    }
}

// The line through Figure along one axis, when it is a run: the figures toward Back nearest first, those
// toward the other side nearest first, then Figure. The lines are counted once to stay free of allocations
// and walked again to be kept.
void AppendLine(AFigure& Figure, FIntPoint Cell, FIntPoint Back, int32 RunLength, const FFigureCells& Cells,
                std::vector<AFigure*>& Result)
{
    const FIntPoint Ahead(-Back.X, -Back.Y);
    const int32 Behind = CountJoining(Figure, Cell, Back, Cells);
    const int32 Before = CountJoining(Figure, Cell, Ahead, Cells);
    if (Behind + Before < RunLength - 1)
    {
        return;
    }
    AppendJoining(Cell, Back, Behind, Cells, Result);
    AppendJoining(Cell, Ahead, Before, Cells, Result);
    if (IsSettled(Figure))
    {
        AppendOnce(Result, &Figure);
    }
}

// Appends the runs through Figure that Result does not hold yet.
void AppendMatchLine(AFigure* Figure, int32 RunLength, const FFigureCells& Cells,
                     std::vector<AFigure*>& Result)
{
    const FIntPoint* Cell = CanStartRun(Figure) ? Cells.Map.Find(Figure) : nullptr;
    if (Cell == nullptr)
    {
        return;
    }
    AppendLine(*Figure, *Cell, {-1, 0}, RunLength, Cells, Result);
    AppendLine(*Figure, *Cell, {0, -1}, RunLength, Cells, Result);
}

// A figure that cannot be selected makes the match sound like a block breaking.
bool HoldsBlockFigure(const std::vector<AFigure*>& Figures)
{
    for (const AFigure* Figure : Figures)
    {
        const UFigureData* Kind = IsValid(Figure) ? Figure->GetData() : nullptr;
        const UFigureBehaviorData* Behavior = Kind != nullptr ? Kind->GetBehavior() : nullptr;
        if (Behavior != nullptr && Behavior->GetSelectEvent() == ESelectBehaviorEvent::Nothing)
        {
            return true;
        }
    }
    return false;
}
} // namespace

FMatchComponent::FMatchComponent(UMatchComponentData* InData, AActor* InOwner) : Owner(InOwner), Data(InData)
{
}

FMatchComponent::~FMatchComponent() = default;

void FMatchComponent::Init()
{
    ComboComponent = FComponentRegistry::Get().ComboComponent;
}

void FMatchComponent::CheckMatches(const std::vector<AFigure*>& Candidates)
{
    const UMatchComponentData* Settings = Data.Get();
    const std::shared_ptr<FComboComponent> Combo = ComboComponent.lock();
    AActor* Game = Owner.Get();
    if (Settings == nullptr || Combo == nullptr || Game == nullptr)
    {
        return;
    }
    // Refilled in place: a frame without matches keeps the buffer and allocates nothing.
    MatchedFigures.clear();
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    if (Figures != nullptr && !Candidates.empty())
    {
        // A cascade lands many figures at once, each probing its neighbours: the index answers a probe in
        // one step where the map is walked. Nothing moves until the check is over.
        if (const std::shared_ptr<FGrid> Board = Grid.lock())
        {
            CellIndex.Build(*Board, Figures->Figures);
        }
        for (AFigure* Candidate : Candidates)
        {
            AppendMatchLine(Candidate, Settings->GetMatchValue(), {Figures->Figures, CellIndex},
                            MatchedFigures);
        }
        CellIndex.Reset();
    }
    if (MatchedFigures.empty())
    {
        return;
    }
    LogVerbose("Vantor", "Matched figures: {}", MatchedFigures.size());
    PlayMatchFeedback(*Settings, Combo->CurrentCombo);
    Combo->CountMatch();
    OnMatched.Broadcast(MatchedFigures, Combo->CurrentCombo);
}

void FMatchComponent::PlayMatchFeedback(const UMatchComponentData& Settings, int32 ComboBefore) const
{
    AActor* Game = Owner.Get();
    if (ComboBefore >= 1)
    {
        LogVerbose("Vantor", "combo match");
        PlayThemeSound(Game, &USoundThemeData::GetMatchSoundCombo);
        PlayCameraShake(Game, Settings.GetCameraShakeMatchCombo());
        PlayForceFeedback(Game, Settings.GetForceFeedbackSmall());
    }
    else if (static_cast<int64>(MatchedFigures.size()) > Settings.GetMatchValue())
    {
        LogVerbose("Vantor", "better match");
        PlayThemeSound(Game, &USoundThemeData::GetMatchSoundBetter);
        PlayCameraShake(Game, Settings.GetCameraShakeMatchBetter());
    }
    else
    {
        LogVerbose("Vantor", "simple match");
        PlayThemeSound(Game, HoldsBlockFigure(MatchedFigures) ? &USoundThemeData::GetMatchBlockSound
                                                              : &USoundThemeData::GetMatchSound);
        PlayCameraShake(Game, Settings.GetCameraShakeMatch());
    }
}

std::vector<AFigure*> FMatchComponent::FindMatchLine(AFigure* Figure, int32 RunLength,
                                                     const FFigureMap& Cells)
{
    std::vector<AFigure*> Result;
    const FFigureCellIndex Unbuilt;
    AppendMatchLine(Figure, RunLength, {Cells, Unbuilt}, Result);
    return Result;
}

/*
 * Turns the running world into one JSON value and can save it to disk. DescribeWorldState lays out
 * the top-level keys with empty values, then visits the game actors until one yields a board, and
 * that actor's flow supplies the rule keys. DescribeRules and DescribeGameOver write straight into
 * the State they are handed, so a key they skip keeps its first value, while the other helpers
 * return a piece for their caller to place. WriteWorldState builds the same value afresh and
 * writes it as indented text.
 */
#include "game/module/WorldStateReport.h"

#include "core/Format.h"
#include "core/Math.h"
#include "game/board/FigureGrid.h"
#include "game/board/ScreenSpace.h"
#include "game/board/TilemapGrid.h"
#include "game/data/Figure.h"
#include "game/data/FigureData.h"
#include "game/rules/BoardIdle.h"
#include "game/rules/Booster.h"
#include "game/rules/BoosterComponent.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/FlowTimerComponent.h"
#include "game/rules/Flow_Match.h"
#include "game/rules/GameOverComponent.h"
#include "game/rules/QuestComponent.h"
#include "game/rules/QuestListener.h"
#include "game/rules/QuestObjective.h"
#include "game/rules/ScoreComponent.h"
#include "game/rules/SelectComponent.h"
#include "game/scene/Game.h"
#include "world/GameplayStatics.h"
#include "world/World.h"

#include <fstream>

namespace
{
FJson Vector(const FVector& Value)
{
    // A braced list of plain numbers becomes a JSON array without axis names: X 1.5, Y 2.5, Z 3.5
    // comes out as [1.5, 2.5, 3.5].
    return {Value.X, Value.Y, Value.Z};
}

FJson Vector(const FVector2D& Value)
{
    return {Value.X, Value.Y};
}

FJson Rect(const FScreenRect& Value)
{
    return {{"min", Vector(Value.Min)}, {"max", Vector(Value.Max)}};
}

FJson DescribeFigure(const AFigure& Figure)
{
    // A figure without data still gets an entry, with an empty kind, which keeps it apart from a
    // cell that holds no figure at all, whose figure is null.
    return {{"kind", Figure.GetData() != nullptr ? Figure.GetData()->GetPathName() : ""},
            {"screen", Rect(GetActorScreenRect(&Figure, {}))},
            {"flags",
             {{"falling", Figure.GetFalling()},
              {"fallenState", Figure.GetFallenState()},
              {"swapping", Figure.GetSwapping()},
              {"destroying", Figure.GetDestroying()},
              {"preDestroying", Figure.GetPreDestroying()}}}};
}

FJson DescribeBoard(const AGame& Game)
{
    const FTilemapGrid* Grid = Game.GetTilemapGrid().get();
    const FFigureGrid* Figures = Game.GetFigureGrid().get();
    if (Grid == nullptr)
    {
        // Becomes JSON null, which DescribeWorldState takes as "no board here" before trying the
        // next game actor.
        return nullptr;
    }
    FJson Cells = FJson::array();
    for (const auto& [Cell, Value] : Grid->GetCells())
    {
        FJson Entry = {{"cell", {Cell.X, Cell.Y}},
                       {"state", Value.State == ECellState::Free ? "Free" : "Blocked"},
                       {"location", Vector(Value.Location)}};
        // The cells come from the tilemap and the figures from a separate grid. When that second
        // grid is absent, the cells are still listed, each with a null figure.
        const AFigure* Figure =
            Figures != nullptr ? FFigureGrid::GetFigureAt(Cell, Figures->Figures) : nullptr;
        Entry["figure"] = Figure != nullptr ? DescribeFigure(*Figure) : FJson();
        Cells.push_back(std::move(Entry));
    }
    const FScreenRect Screen = GetBoardScreenRect(&Game, *Grid, {});
    // Both sides must be longer than zero: a rectangle from X 10 to X 10 has no width, so the
    // board's screen is reported as null.
    const bool bOnScreen = Screen.Max.X > Screen.Min.X && Screen.Max.Y > Screen.Min.Y;
    return {{"size", {Grid->GetSize().X, Grid->GetSize().Y}},
            {"cellStep", Vector(Grid->GetCellStep())},
            {"screen", bOnScreen ? Rect(Screen) : FJson()},
            {"cells", std::move(Cells)}};
}
// The end as the end screen shows it, once it has: before, the medal and the final score are not known yet.
void DescribeGameOver(const FGameOverComponent& GameOver, const FScoreComponent* Score, FJson& State)
{
    // While the pause timer still runs after the trigger, medal and finalScore stay null although
    // triggered is already true. Once it is inactive they are numbers, 0 when the flow has no
    // score rule.
    const bool bShown = GameOver.bGameOverTriggered && !GameOver.PauseTimerHandle.IsActive();
    State["gameOver"] = {
        {"pending", GameOver.bGameOverPending},
        {"triggered", GameOver.bGameOverTriggered},
        {"medal", bShown ? FJson(Score != nullptr ? Score->GetScoreResult() : 0) : FJson()},
        {"finalScore", bShown ? FJson(Score != nullptr ? Score->CurrentScore : 0) : FJson()}};
}

FJson DescribeQuests(const FQuestComponent& Quests)
{
    const int32 Index = Quests.GetCurrentQuestIndex();
    FJson Objectives = FJson::array();
    if (const FQuestListener* Quest = Quests.GetCurrentQuest())
    {
        for (const FQuestObjectiveEntry& Entry : Quest->Objectives)
        {
            // An entry without an objective object is still listed, with a null kind and 0 of 0,
            // so positions in this array match those in the quest's own list.
            const FQuestObjective* Objective = Entry.Objective.get();
            Objectives.push_back({{"kind", Objective != nullptr ? FJson(Objective->GetKindName()) : FJson()},
                                  {"progress", Objective != nullptr ? Objective->GetProgress() : 0},
                                  {"target", Objective != nullptr ? Objective->GetTarget() : 0},
                                  {"done", Entry.bCompleted}});
        }
    }
    return {{"current", Index != INDEX_NONE ? FJson(Index) : FJson()},
            {"complete", Quests.IsSetComplete()},
            {"objectives", std::move(Objectives)}};
}

// The boosters in the panel's order, as the rules know them.
FJson DescribeBoosters(const FBoosterComponent& Boosters)
{
    FJson Described = FJson::array();
    for (const std::shared_ptr<FBooster>& Booster : Boosters.BoosterRuntimes)
    {
        Described.push_back({{"id", Booster->Id},
                             {"left", Booster->NumLeft},
                             {"unlimited", Booster->bUnlimited},
                             {"selected", Booster.get() == Boosters.SelectedBooster}});
    }
    return Described;
}

// The state of the match rules beside the board: null where the level's flow has no such rule.
void DescribeRules(const AGame& Game, FJson& State)
{
    // The cast gives null for a missing flow as well as for one of another kind, so both end
    // alike: the keys keep the values DescribeWorldState gave them.
    const auto* Flow = dynamic_cast<const FFlow_Match*>(Game.GetFlow());
    if (Flow == nullptr)
    {
        return;
    }
    if (const FScoreComponent* Score = Flow->ScoreComponent.get())
    {
        State["score"] = {{"current", Score->CurrentScore}, {"best", Score->BestScore}};
    }
    if (const FComboComponent* Combo = Flow->ComboComponent.get())
    {
        State["combo"] = {{"current", Combo->CurrentCombo},
                          {"accumulated", Combo->AccumulatedCombo},
                          {"countdown", Combo->ComboCountdown}};
    }
    const AFigure* Selected =
        Flow->SelectComponent != nullptr ? Flow->SelectComponent->SelectedFigure.Get() : nullptr;
    // The figure grid is keyed by non-const pointers, hence the cast for the lookup. A selected
    // figure that the grid does not hold gives no cell, and selected stays null.
    const FIntPoint* Cell = Selected != nullptr && Flow->FigureGrid != nullptr
                                ? Flow->FigureGrid->Figures.Find(const_cast<AFigure*>(Selected))
                                : nullptr;
    if (Cell != nullptr)
    {
        State["selected"] = {Cell->X, Cell->Y};
    }
    // Written for every match flow, even one without these three components: they then count as
    // idle and busy is false.
    State["busy"] =
        !IsBoardIdle(Flow->SwapComponent.get(), Flow->DestroyComponent.get(), Flow->FallingComponent.get());
    if (const FFlowTimerComponent* Timer = Flow->FlowTimerComponent.get())
    {
        State["countdown"] = Timer->RemainingTime;
    }
    if (const FGameOverComponent* GameOver = Flow->GameOverComponent.get())
    {
        DescribeGameOver(*GameOver, Flow->ScoreComponent.get(), State);
    }
    if (const FQuestComponent* Quests = Flow->QuestComponent.get())
    {
        State["quests"] = DescribeQuests(*Quests);
    }
    if (const FBoosterComponent* Boosters = Flow->BoosterComponent.get())
    {
        State["boosters"] = DescribeBoosters(*Boosters);
    }
}
} // namespace

FJson DescribeWorldState(const UWorld& World)
{
    // The seed is optional, so a seed of 0 is reported as 0 and only an absent one as null.
    const std::optional<uint32> Seed = FMath::GetRandSeed();
    const FIntPoint Viewport = UGameplayStatics::GetViewportSize(&World);
    FJson State = {{"time", World.GetTimeSeconds()},
                   {"paused", World.IsPaused()},
                   {"seed", Seed ? FJson(*Seed) : FJson()},
                   {"viewport", {Viewport.X, Viewport.Y}},
                   {"board", nullptr},
                   {"score", nullptr},
                   {"combo", nullptr},
                   {"selected", nullptr},
                   {"busy", false},
                   {"countdown", nullptr},
                   {"gameOver", nullptr},
                   {"quests", nullptr},
                   {"boosters", nullptr}};
    World.ForEachActor<AGame>(
        [&](AGame* Game)
        {
            // The first game actor with a board wins. The visit still runs over the remaining
            // ones, but this test makes them do nothing, so they cannot overwrite its board or
            // rules.
            if (State["board"].is_null())
            {
                State["board"] = DescribeBoard(*Game);
                // The rules play on that board, and only there.
                if (!State["board"].is_null())
                {
                    DescribeRules(*Game, State);
                }
            }
        });
    return State;
}

bool WriteWorldState(const UWorld& World, const std::filesystem::path& File, std::string& Error)
{
    // Binary mode keeps each line end a single newline character on Windows too, and trunc
    // replaces what an earlier report left in the file.
    std::ofstream Stream(File, std::ios::binary | std::ios::trunc);
    Stream << DescribeWorldState(World).dump(2) << '\n';
    // Closing flushes the buffer, so it has to come before the test below. The stream keeps its
    // error state, which lets that one test cover a failed open, write or flush.
    Stream.close();
    if (!Stream)
    {
        Error = Format("cannot write the world state to {}", File.string());
        return false;
    }
    return true;
}

/*
 * Turns a seeded random stream into pointer, touch and key events for a running match. When the
 * queue of planned frames is empty, Play has PlanGesture look at the screen and pick a menu,
 * end-screen or board gesture, which the planners spell out through Add and Wait as one list of
 * events per frame. Play then hands over the front list and drops it, so a gesture spans several
 * calls and nothing new is planned until it is used up. Positions are fixed at planning time,
 * while the board may move on before they are used.
 */
#include "RandomPlayer.h"

#include "ScreenWidgets.h"

#include "backend/HeadlessBackend.h"
#include "blueprints/UI/WBP_Boosters.h"
#include "blueprints/UI/WBP_EndGame.h"
#include "blueprints/UI/WBP_PauseMenu.h"
#include "game/board/FigureGrid.h"
#include "game/board/ScreenSpace.h"
#include "game/board/TilemapGrid.h"
#include "game/data/Figure.h"
#include "game/data/MatchComponentData.h"
#include "game/rules/BoardIdle.h"
#include "game/rules/Flow_Match.h"
#include "game/rules/MatchComponent.h"
#include "game/rules/SwapComponent.h"
#include "ui/Widget.h"
#include "world/GameplayStatics.h"

namespace
{
using EKind = FPlatformEvent::EKind;
using EButton = FPlatformEvent::EPointerButton;

// Steps to the four orthogonal neighbours, in cells. Between(0, 3) picks the index in NextTo and
// FindMove, so the bounds there must follow the length of this array.
constexpr FIntPoint Directions[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

FPlatformEvent Pointer(EKind Kind, FVector2D At, EButton Button = EButton::Left)
{
    FPlatformEvent Event;
    Event.Kind = Kind;
    Event.Position = At;
    Event.Button = Button;
    return Event;
}

FPlatformEvent Touch(EKind Kind, FVector2D At, int32 Finger)
{
    FPlatformEvent Event = Pointer(Kind, At);
    Event.Finger = Finger;
    return Event;
}

FPlatformEvent Key(EKind Kind, const char* Name, bool bRepeat = false)
{
    FPlatformEvent Event;
    Event.Kind = Kind;
    Event.Key = Name;
    Event.bRepeat = bRepeat;
    return Event;
}

bool IsInside(const UWidget* Widget, FVector2D Point)
{
    if (Widget == nullptr)
    {
        return false;
    }
    const FWidgetGeometry& Geometry = Widget->GetCachedGeometry();
    return Point.X >= Geometry.Position.X && Point.Y >= Geometry.Position.Y &&
           Point.X <= Geometry.Position.X + Geometry.Size.X &&
           Point.Y <= Geometry.Position.Y + Geometry.Size.Y;
}

// Only presses and releases count, so a pointer may still move across the button. The kind is
// tested first, which spares other events the two widget lookups.
bool IsOnQuitButton(const AGame& Game, const FPlatformEvent& Event)
{
    if (Event.Kind != EKind::PointerDown && Event.Kind != EKind::PointerUp &&
        Event.Kind != EKind::TouchBegin && Event.Kind != EKind::TouchEnd)
    {
        return false;
    }
    const UWBP_PauseMenu* Menu = FindScreenWidget<UWBP_PauseMenu>(Game);
    const UWBP_EndGame* EndScreen = FindScreenWidget<UWBP_EndGame>(Game);
    return (Menu != nullptr && Menu->IsMenuOpen() && IsInside(Menu->GetQuitButton(), Event.Position)) ||
           (EndScreen != nullptr && EndScreen->IsVisible() &&
            IsInside(EndScreen->GetQuitButton(), Event.Position));
}

// A flow of another type, or none, counts as not busy, so the mid-cascade pause is then never
// started.
bool IsBusy(const AGame& Game)
{
    const auto* Flow = dynamic_cast<const FFlow_Match*>(Game.GetFlow());
    return Flow != nullptr && !IsBoardIdle(Flow->SwapComponent.get(), Flow->DestroyComponent.get(),
                                           Flow->FallingComponent.get());
}
} // namespace

// The player's choices all draw from this one stream, so adding, removing or reordering a draw
// shifts the choices after it for the same seed.
FRandomPlayer::FRandomPlayer(uint32 Seed, bool bInPausesMidCascade)
    // Apart from the game's own stream, which the engine seeds with the same number.
    : Random(Seed ^ 0x5EEDu), bPausesMidCascade(bInPausesMidCascade)
{
}

void FRandomPlayer::Play(const AGame& Game, FHeadlessBackend& Backend)
{
    if (Planned.empty())
    {
        PlanGesture(Game);
    }
    // Still empty when chance chose no gesture, FindMove found nothing or a pause is being counted
    // down; the frame then passes without input.
    if (Planned.empty())
    {
        return;
    }
    for (const FPlatformEvent& Event : Planned.front())
    {
        // The player stays in the game: a press or release planned before a menu or the end screen came
        // up is not made on its "quit".
        if (!IsOnQuitButton(Game, Event))
        {
            Backend.QueueEvent(Event);
        }
    }
    // The frame is used up even when its list is empty or its events were held back, which is how
    // the delays of Add and Wait pass.
    Planned.pop_front();
}

void FRandomPlayer::PlanGesture(const AGame& Game)
{
    const UWBP_PauseMenu* Menu = FindScreenWidget<UWBP_PauseMenu>(Game);
    const UWBP_EndGame* EndScreen = FindScreenWidget<UWBP_EndGame>(Game);
    // Tested before the menu, because the pause keeps the menu open and PlanInMenu would otherwise
    // press things in it. The count drops only on calls with an empty plan, so the frames of the
    // opening back key are not part of it.
    if (PauseFramesLeft > 0)
    {
        // The menu stays open, and nothing is pressed, until the pause is over.
        if (--PauseFramesLeft == 0)
        {
            PlanBackKey();
        }
        return;
    }
    if (EndScreen != nullptr && EndScreen->IsVisible())
    {
        PlanOnEndScreen(Game);
    }
    else if (Menu != nullptr && Menu->IsMenuOpen())
    {
        PlanInMenu(Game);
    }
    else if (bPausesMidCascade && IsBusy(Game) && Chance(0.002))
    {
        // Long enough to outlast every timer of the cascade many times over, were they not standing still.
        PauseFramesLeft = Between(30, 600);
        PlanBackKey();
    }
    else if (Chance(0.15))
    {
        PlanBoardGesture(Game);
    }
}

void FRandomPlayer::PlanInMenu(const AGame& Game)
{
    // Menu is not tested for null below: PlanGesture made the same lookup just before and found it
    // open.
    const UWBP_PauseMenu* Menu = FindScreenWidget<UWBP_PauseMenu>(Game);
    switch (Between(0, 9))
    {
    case 0:
    case 1:
        PlanClick(Menu->GetSwitchButton(Between(0, 3)));
        break;
    case 2:
        PlanClick(Menu->GetResumeButton());
        break;
    case 3:
        PlanBackKey();
        break;
    case 4:
        // The backdrop takes it: the board under the menu must not hear of it.
        PlanDrag(AnyFigure(Game), AnyPoint(Game), Chance(0.5));
        break;
    default:
        Wait(Between(1, 10));
        break;
    }
}

void FRandomPlayer::PlanOnEndScreen(const AGame& Game)
{
    const UWBP_EndGame* EndScreen = FindScreenWidget<UWBP_EndGame>(Game);
    switch (Between(0, 9))
    {
    case 0:
        PlanClick(EndScreen->GetPlayAgainButton());
        break;
    case 1:
        // The menu must not open over the end screen, nor resume the game it paused.
        PlanBackKey();
        break;
    case 2:
        PlanClick(AnyPoint(Game));
        break;
    default:
        Wait(Between(1, 10));
        break;
    }
}

void FRandomPlayer::PlanBoardGesture(const AGame& Game)
{
    // Drawn before the switch, so it uses up random numbers even in the cases that ignore it. The
    // 20 outcomes are equally likely, which gives three labels 15 percent and four labels 20.
    const FVector2D Figure = AnyFigure(Game);
    switch (Between(0, 19))
    {
    case 0:
    case 1:
    case 2:
        PlanDrag(Figure, NextTo(Game, Figure), false);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    {
        // A player who looks for a move: cascades, combos and explosions follow far more often than from
        // blind drags.
        FVector2D From;
        FVector2D To;
        if (FindMove(Game, From, To))
        {
            PlanDrag(From, To, Chance(0.3));
        }
        break;
    }
    case 7:
        PlanDrag(Figure, NextTo(Game, Figure), true);
        break;
    case 8:
        // Select, then press a neighbour: a swap by two clicks.
        PlanClick(Figure);
        PlanClick(NextTo(Game, Figure));
        break;
    case 9:
        // A press on the board released far away, off the board or over a widget.
        PlanDrag(Figure, AnyPoint(Game), Chance(0.5));
        break;
    case 10:
        PlanDrag(AnyPoint(Game), AnyPoint(Game), Chance(0.5));
        break;
    case 11:
        Add(Between(0, 2), Pointer(Chance(0.5) ? EKind::PointerUp : EKind::PointerMove, AnyPoint(Game)));
        break;
    case 12:
    {
        // A second finger while the first drags, and a finger that is lifted without having come down.
        const int32 Finger = Between(1, 2);
        // Finger is 1 or 2 because PlanDrag uses 0. The delays add up along the plan, so this
        // touch begins no later than the drag, and its last event comes no earlier than the drag's
        // release. If that event is a move, the gesture ends with the finger still down.
        Add(Between(0, 2), Touch(EKind::TouchBegin, AnyFigure(Game), Finger));
        PlanDrag(Figure, NextTo(Game, Figure), true);
        Add(Between(0, 3), Touch(Chance(0.5) ? EKind::TouchEnd : EKind::TouchMove, AnyPoint(Game), Finger));
        break;
    }
    case 13:
    {
        FPlatformEvent Double = Pointer(EKind::PointerDown, Figure);
        Double.bDoubleClick = true;
        PlanClick(Figure);
        Add(1, Double);
        Add(Between(0, 2), Pointer(EKind::PointerUp, Figure));
        break;
    }
    case 14:
        PlanClick(Figure, Chance(0.5) ? EButton::Right : EButton::Middle);
        break;
    case 15:
    case 16:
        if (const UWBP_Boosters* Boosters = FindScreenWidget<UWBP_Boosters>(Game))
        {
            PlanClick(Boosters->GetBoosterButton(Between(0, 1)));
            if (Chance(0.8))
            {
                PlanClick(AnyFigure(Game));
            }
        }
        break;
    case 17:
        PlanBackKey();
        break;
    case 18:
        if (const UWBP_PauseMenu* Menu = FindScreenWidget<UWBP_PauseMenu>(Game))
        {
            PlanClick(Menu->GetPauseButton());
        }
        break;
    default:
        // The board moves while the pointer rests on a figure: hover only.
        Add(Between(0, 2), Pointer(EKind::PointerMove, Figure));
        break;
    }
}

void FRandomPlayer::PlanDrag(FVector2D From, FVector2D To, bool bTouch)
{
    const int32 Finger = 0;
    const FVector2D Midway = (From + To) * 0.5f;
    if (bTouch)
    {
        Add(Between(0, 2), Touch(EKind::TouchBegin, From, Finger));
        Add(Between(1, 3), Touch(EKind::TouchMove, Midway, Finger));
        Add(Between(0, 3), Touch(EKind::TouchMove, To, Finger));
        Add(Between(0, 3), Touch(EKind::TouchEnd, To, Finger));
        return;
    }
    // Each delay counts from the event before it. On an empty plan the mouse drag takes 2 frames
    // at the shortest (delays 0, 0, 1, 0, 0) and 14 at the longest (2 + 2 + 3 + 3 + 3 = 13 frames
    // after the first).
    Add(Between(0, 2), Pointer(EKind::PointerMove, From));
    Add(Between(0, 2), Pointer(EKind::PointerDown, From));
    Add(Between(1, 3), Pointer(EKind::PointerMove, Midway));
    Add(Between(0, 3), Pointer(EKind::PointerMove, To));
    Add(Between(0, 3), Pointer(EKind::PointerUp, To));
}

void FRandomPlayer::PlanClick(FVector2D At, EButton Button)
{
    Add(Between(0, 2), Pointer(EKind::PointerMove, At));
    Add(Between(0, 1), Pointer(EKind::PointerDown, At, Button));
    Add(Between(1, 3), Pointer(EKind::PointerUp, At, Button));
}

void FRandomPlayer::PlanClick(const UWidget* Widget)
{
    if (Widget == nullptr)
    {
        return;
    }
    // Where it was last drawn: a widget that was hidden then is not hit, which is a click like any other.
    const FWidgetGeometry& Geometry = Widget->GetCachedGeometry();
    PlanClick(Geometry.Position + Geometry.Size * 0.5f);
}

void FRandomPlayer::PlanBackKey()
{
    Add(Between(0, 2), Key(EKind::KeyDown, Chance(0.8) ? "Escape" : "Android_Back"));
    if (Chance(0.2))
    {
        Add(Between(1, 3), Key(EKind::KeyDown, "Escape", true));
    }
    // Both names are released whichever was pressed, so neither key is left down; the other
    // release comes without a press.
    Add(Between(1, 3), Key(EKind::KeyUp, "Escape"));
    Add(0, Key(EKind::KeyUp, "Android_Back"));
}

void FRandomPlayer::Add(int32 Delay, const FPlatformEvent& Event)
{
    if (Planned.empty())
    {
        Planned.emplace_back();
    }
    // A delay of 0 leaves the size alone and the event joins the last frame. From an empty plan, a
    // delay of 2 grows the one frame just made to three, and the event goes into the third, after
    // two frames without input.
    Planned.resize(Planned.size() + static_cast<size_t>(Delay));
    Planned.back().push_back(Event);
}

void FRandomPlayer::Wait(int32 Frames)
{
    Planned.resize(Planned.size() + static_cast<size_t>(Frames));
}

bool FRandomPlayer::FindMove(const AGame& Game, FVector2D& From, FVector2D& To)
{
    const auto* Flow = dynamic_cast<const FFlow_Match*>(Game.GetFlow());
    const FSwapComponent* Swap = Flow != nullptr ? Flow->SwapComponent.get() : nullptr;
    const UMatchComponentData* Match =
        Flow != nullptr && Flow->MatchComponent != nullptr ? Flow->MatchComponent->Data.Get() : nullptr;
    const FFigureGrid* Figures = Game.GetFigureGrid().get();
    // The empty map must be ruled out here: Between(0, -1) would have its bounds the wrong way
    // round, which std::uniform_int_distribution does not allow.
    if (Swap == nullptr || Match == nullptr || Figures == nullptr || Figures->Figures.IsEmpty())
    {
        return false;
    }
    // A few looks at random places, not a search of the board: each look copies the figure map.
    for (int32 Look = 0; Look < 12; ++Look)
    {
        auto Entry = Figures->Figures.begin();
        for (int32 Skip = Between(0, Figures->Figures.Num() - 1); Skip > 0; --Skip)
        {
            ++Entry;
        }
        const FIntPoint Cell = Entry->Value;
        const FIntPoint Direction = Directions[Between(0, 3)];
        AFigure* Other =
            FFigureGrid::GetFigureAt({Cell.X + Direction.X, Cell.Y + Direction.Y}, Figures->Figures);
        // CanSwap runs only once a neighbour was found. From cell (3, 2), direction {0, -1} looks
        // at (3, 1).
        if (Other != nullptr && Swap->CanSwap(Entry->Key, Other, Match->GetMatchValue()))
        {
            const FScreenRect First = GetActorScreenRect(Entry->Key, FScreenRect{});
            const FScreenRect Second = GetActorScreenRect(Other, FScreenRect{});
            From = (First.Min + First.Max) * 0.5f;
            To = (Second.Min + Second.Max) * 0.5f;
            return true;
        }
    }
    // False means only that twelve looks missed; the board may still hold a move.
    return false;
}

FVector2D FRandomPlayer::AnyFigure(const AGame& Game)
{
    const FFigureGrid* Figures = Game.GetFigureGrid().get();
    if (Figures == nullptr || Figures->Figures.IsEmpty())
    {
        return AnyPoint(Game);
    }
    const int32 Pick = Between(0, Figures->Figures.Num() - 1);
    int32 Index = 0;
    for (const auto& [Figure, Cell] : Figures->Figures)
    {
        if (Index++ == Pick)
        {
            const FScreenRect Rect = GetActorScreenRect(Figure, FScreenRect{});
            return (Rect.Min + Rect.Max) * 0.5f;
        }
    }
    return AnyPoint(Game);
}

FVector2D FRandomPlayer::NextTo(const AGame& Game, FVector2D From)
{
    const FFigureGrid* Figures = Game.GetFigureGrid().get();
    const FTilemapGrid* Board = Game.GetTilemapGrid().get();
    if (Figures == nullptr || Board == nullptr)
    {
        return AnyPoint(Game);
    }
    // The cell nearest to From on screen, then one of its neighbours, on the board or beyond its edge.
    FIntPoint Nearest{0, 0};
    // Negative marks that no cell has been measured yet, as a real distance is never below 0. A
    // later cell wins only when strictly closer, so the first of equals stays. A board without
    // cells leaves Nearest at (0, 0).
    float NearestDistance = -1.f;
    for (const auto& [Cell, Value] : Board->GetCells())
    {
        const float Distance = (ProjectToScreen(&Game, Value.Location, {}) - From).Size();
        if (NearestDistance < 0.f || Distance < NearestDistance)
        {
            Nearest = Cell;
            NearestDistance = Distance;
        }
    }
    const FIntPoint Direction = Directions[Between(0, 3)];
    const FIntPoint Neighbour{Nearest.X + Direction.X, Nearest.Y + Direction.Y};
    // AnyPoint is evaluated as an argument, so its two draws happen on each call that gets here,
    // whether or not its point is used.
    return ProjectToScreen(&Game, Board->GetCellLocation(Neighbour), AnyPoint(Game));
}

FVector2D FRandomPlayer::AnyPoint(const AGame& Game)
{
    const FIntPoint Viewport = UGameplayStatics::GetViewportSize(&Game);
    // The range runs 20 past each edge, so a width of 800 gives X from -20 to 820. The braces have
    // X drawn before Y, which keeps a seed's points the same.
    return {static_cast<float>(Between(-20, Viewport.X + 20)),
            static_cast<float>(Between(-20, Viewport.Y + 20))};
}

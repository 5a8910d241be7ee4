/*
 * Hit-tests the world's figures against a screen point. The player's view gives one projection,
 * and each figure's screen rectangle is computed with it and compared with the pointer.
 */
#include "game/rules/FiguresUnderPointer.h"

#include "game/board/FigureGrid.h"
#include "game/board/ScreenSpace.h"
#include "game/data/Figure.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/ViewProjection.h"

#include <optional>

namespace
{
// With rectangles spanning X 0 to 100 and 100 to 200, a pointer at X 100 fails both tests, so
// neighbours that share an edge never both match.
bool StrictlyContains(const FScreenRect& Rect, const FVector2D& Point)
{
    return Rect.Min.X < Point.X && Point.X < Rect.Max.X && Rect.Min.Y < Point.Y && Point.Y < Rect.Max.Y;
}
} // namespace

const std::vector<AFigure*>& FFiguresUnderPointer::Find(const UObject* WorldContext, const FFigureGrid& Board,
                                                        const FVector2D& Pointer)
{
    // Cleared before the early return, so a call without a view gives an empty list, not the
    // previous result.
    Found.clear();
    const APlayerController* Player = UGameplayStatics::GetPlayerController(WorldContext, 0);
    // The view is projected once for all figures; without one no figure is on screen, so none is under the
    // pointer.
    const std::optional<FViewProjection> Projection =
        IsValid(Player) ? Player->GetViewProjection() : std::nullopt;
    if (!Projection)
    {
        return Found;
    }
    UGameplayStatics::GetAllActorsOfClass(WorldContext, AFigure::StaticClass(), WorldFigures);
    for (AActor* Actor : WorldFigures)
    {
        auto* Figure = static_cast<AFigure*>(Actor);
        // The rectangle is computed last, only for valid figures on the board.
        if (IsValid(Figure) && Board.IsOnBoard(Figure) &&
            StrictlyContains(GetActorScreenRect(*Figure, *Projection), Pointer))
        {
            Found.push_back(Figure);
        }
    }
    return Found;
}

#include "game/rules/FiguresUnderPointer.h"

#include "game/board/Figure.h"
#include "game/board/FigureGrid.h"
#include "game/board/ScreenSpace.h"
#include "world/GameplayStatics.h"

namespace
{
bool StrictlyContains(const FScreenRect& Rect, const FVector2D& Point)
{
    return Rect.Min.X < Point.X && Point.X < Rect.Max.X && Rect.Min.Y < Point.Y && Point.Y < Rect.Max.Y;
}
} // namespace

const std::vector<AFigure*>& FFiguresUnderPointer::Find(const UObject* WorldContext, const FFigureGrid& Board,
                                                        const FVector2D& Pointer)
{
    Found.clear();
    UGameplayStatics::GetAllActorsOfClass(WorldContext, AFigure::StaticClass(), WorldFigures);
    for (AActor* Actor : WorldFigures)
    {
        auto* Figure = static_cast<AFigure*>(Actor);
        if (IsValid(Figure) && Board.IsOnBoard(Figure) &&
            StrictlyContains(GetActorScreenRect(Figure, {}), Pointer))
        {
            Found.push_back(Figure);
        }
    }
    return Found;
}

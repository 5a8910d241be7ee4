#pragma once

#include "game/rules/Booster.h"

class FGrid;

// The crystal: destroys the screen column under the pointer, every figure whose rectangle spans the
// pointer's X, moving or not, and shows its particle along the column.
class FDestroyColumnBooster final : public FBooster
{
public:
    FDestroyColumnBooster(int32 InId, UBoosterData* InData, AActor* InOwner,
                          std::weak_ptr<FFigureGrid> InFigureGrid, std::weak_ptr<FGrid> InGrid);

    void Use(const FVector2D& Pointer) override;
    bool CanUse(const FVector2D& Pointer) override;

    std::weak_ptr<FGrid> Grid;

private:
    // The figures of the board, in its order, whose screen rectangle spans Pointer's X, both edges
    // included; valid until the next call.
    const std::vector<AFigure*>& GetColumnFigures(const FVector2D& Pointer);
    // The data's particle at the column's X, at the height and depth of the pointer in the world.
    void SpawnColumnParticle(const FVector2D& Pointer, float ColumnX) const;

    // Kept between calls, so that asking every press allocates nothing.
    std::vector<AFigure*> Column;
};

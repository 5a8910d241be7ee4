#pragma once

#include "core/MulticastDelegate.h"
#include "core/WeakObjectPtr.h"
#include "game/board/Grid.h"

#include <vector>

class AActor;
class ATilemap;
class UGridData_TilemapBased;
class UPaperTileLayer;
class UPaperTileMap;

// The board grid read from one layer of the level's tile map: one cell per block of TileMapOffset x
// TileMapOffset tiles, whose last tile gives the cell its location and state.
class FTilemapGrid : public FGrid
{
public:
    // Owner is the world context the debug labels are drawn in.
    FTilemapGrid(UGridData_TilemapBased* Data, AActor* Owner, ATilemap* Tilemap);
    // Unbinds the labels from the debug grid's switch.
    ~FTilemapGrid() override;
    FTilemapGrid(const FTilemapGrid&) = delete;
    FTilemapGrid& operator=(const FTilemapGrid&) = delete;

    // Reads the cells, then has the labels follow the debug grid's switch (set at once to its value).

    void Build() override;
    const TOrderedMap<FIntPoint, FGridCell>& GetCells() const override { return Cells; }
    FIntPoint GetSize() const override { return Size; }
    FVector GetCellStep() const override { return CellStep; }
    FVector GetCellLocation(FIntPoint Cell) const override;
    ECellState GetCellState(FIntPoint Cell) const override;

    // Shows each cell's column and row in the world, or clears the labels.
    void SetDebugLabels(bool bEnabled);

private:
    void ReadCells();
    void BuildCells(const UPaperTileMap& TileMap, const UPaperTileLayer& Layer, int32 Offset);
    // Lays the cells' states out over the rectangle that holds them: the falling pass asks for the state
    // of every cell and its neighbours each frame, and the cells do not change between builds.
    void IndexCellStates();
    void CalculateSize();
    void BindDebugLabels();

    TOrderedMap<FIntPoint, FGridCell> Cells;
    // Row by row over the rectangle from StatesOrigin; a place that is no cell reads as free, as a cell
    // outside does.
    std::vector<ECellState> States;
    FIntPoint StatesOrigin;
    FIntPoint StatesSize;
    FIntPoint Size;
    FVector CellStep;
    TWeakObjectPtr<UGridData_TilemapBased> Data;
    TWeakObjectPtr<AActor> Owner;
    TWeakObjectPtr<ATilemap> Tilemap;
    // The labels' binding on the debug grid's switch, which ends with the grid.
    FScopedDelegateHandle DebugGridHandle;
};

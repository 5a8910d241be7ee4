/*
 * Turns one named layer of the tile map into board cells and answers questions about them. Build
 * first fills Cells and derives the board's size and step, then copies the states into a flat
 * array for quick lookup, so both views describe the same build. Missing data, an unusable offset,
 * an absent layer or missing step cells all end in an empty board. Debug labels are drawn from the
 * same cells whenever the debug switch changes.
 */
#include "game/board/TilemapGrid.h"

#include "core/Log.h"
#include "game/board/Tilemap.h"
#include "game/data/GridData_TilemapBased.h"
#include "game/services/DebugSubsystem.h"
#include "paper2d/PaperTileLayer.h"
#include "paper2d/PaperTileMapComponent.h"
#include "paper2d/PaperTileSet.h"
#include "world/DebugStrings.h"
#include "world/World.h"

// The three objects are held weakly, so the grid keeps none of them alive and looks them up again
// at each use.
FTilemapGrid::FTilemapGrid(UGridData_TilemapBased* InData, AActor* InOwner, ATilemap* InTilemap)
    : Data(InData), Owner(InOwner), Tilemap(InTilemap)
{
}

void FTilemapGrid::Build()
{
    // The states are indexed even when reading gave up early; otherwise GetCellState would go on
    // answering from the previous build.
    ReadCells();
    IndexCellStates();
    CountBuild();
}

void FTilemapGrid::ReadCells()
{
    // Clearing comes before the checks, so an early return leaves an empty board and not the last
    // one.
    Cells.Empty();
    Size = {};
    CellStep = {};
    const ATilemap* Actor = Tilemap.Get();
    const UGridData_TilemapBased* Settings = Data.Get();
    const UPaperTileMapComponent* Component = Actor != nullptr ? Actor->GetTileMapComponent() : nullptr;
    const UPaperTileMap* TileMap = Component != nullptr ? Component->GetTileMap() : nullptr;
    if (TileMap == nullptr || Settings == nullptr)
    {
        return;
    }
    // The offset divides tile coordinates: below 1 there are no blocks to make cells of.
    if (Settings->GetTileMapOffset() < 1)
    {
        LogWarning("Vantor",
                   "{}: TileMapOffset is {}, but a cell needs at least 1 tile; the board stays empty",
                   Settings->GetPathName(), Settings->GetTileMapOffset());
        return;
    }
    const UPaperTileLayer* Layer = nullptr;
    for (const UPaperTileLayer* Candidate : TileMap->GetTileLayers())
    {
        // The first layer with the configured name wins; later ones with the same name are not
        // looked at.
        if (Candidate->GetLayerName().EqualTo(Settings->GetTileMapLayerName()))
        {
            Layer = Candidate;
            break;
        }
    }
    if (Layer == nullptr)
    {
        LogWarning("Vantor", "{} has no layer named '{}'; the board stays empty", TileMap->GetPathName(),
                   Settings->GetTileMapLayerName().ToString());
        return;
    }
    BuildCells(*TileMap, *Layer, Settings->GetTileMapOffset());
    const FGridCell* Right = Cells.Find({1, 0});
    const FGridCell* Below = Cells.Find({0, 1});
    // The step is taken from these two cells; a board without them has none to give.
    if (Right == nullptr || Below == nullptr)
    {
        LogWarning("Vantor", "layer '{}' of {} has no cells (1, 0) and (0, 1); the board stays empty",
                   Settings->GetTileMapLayerName().ToString(), TileMap->GetPathName());
        Cells.Empty();
        return;
    }
    CalculateSize();
    // One subtraction gives both steps: X differs by one column and Z by one row. With (1, 0) at X
    // 200, Z -100 and (0, 1) at X 100, Z -200, the step is X 100, Z 100.
    CellStep = Right->Location - Below->Location;
    BindDebugLabels();
}

FTilemapGrid::~FTilemapGrid() = default;

void FTilemapGrid::BindDebugLabels()
{
    // A grid built again keeps one binding, not one per build.
    DebugGridHandle.Reset();
    UDebugSubsystem* Debug = GetDebugSubsystem(Owner.Get());
    if (Debug == nullptr)
    {
        return;
    }
    // The binding holds a raw pointer to this grid, so the handle must not outlive it.
    DebugGridHandle = Debug->OnDebugGridChanged.AddRaw(this, &FTilemapGrid::SetDebugLabels);
    // The delegate reports only later changes, so the present value is applied by hand.
    SetDebugLabels(Debug->bDebugGridEnabled);
}

// Needs a live tile map actor, live settings and an Offset of at least 1; ReadCells has checked
// all three.
void FTilemapGrid::BuildCells(const UPaperTileMap& TileMap, const UPaperTileLayer& Layer, int32 Offset)
{
    const ATilemap& Actor = *Tilemap.Get();
    const FVector Scale = Actor.GetActorScale3D();
    const FVector Origin = Actor.GetActorLocation();
    const FName Playable = Data->GetTilemapFigureMetadataName();
    for (int32 Column = 0; Column < Layer.GetLayerWidth(); ++Column)
    {
        for (int32 Row = 0; Row < Layer.GetLayerHeight(); ++Row)
        {
            const FPaperTileInfo Tile = Layer.GetCell(Column, Row);
            // Validity is tested first because the tile set is dereferenced next. An unset
            // metadata name makes no tile playable, even where a tile's user data is unset too.
            const bool bPlayable = Tile.IsValid() &&
                                   Tile.TileSet->GetTileUserData(Tile.GetTileIndex()) == Playable &&
                                   !Playable.IsNone();
            // The first block in each direction becomes index -1, a border around the board. With
            // Offset 2, columns 0 and 1 give -1, columns 2 and 3 give 0, and columns 4 and 5 give
            // 1.
            const FIntPoint Cell(Column / Offset - 1, Row / Offset - 1);
            // Scale and position of the actor are applied here, its rotation is not.
            const FVector Location = TileMap.GetTileCornerPosition(Column, Row) * Scale + Origin;
            Cells.Add(Cell, {Location, bPlayable ? ECellState::Free : ECellState::Blocked});
        }
    }
}

void FTilemapGrid::CalculateSize()
{
    // Starts from (0, 0), so the border at -1 never counts: columns -1 to 4 give a width of 5.
    FIntPoint Largest;
    for (const auto& [Cell, Value] : Cells)
    {
        Largest = {std::max(Largest.X, Cell.X), std::max(Largest.Y, Cell.Y)};
    }
    Size = Largest + FIntPoint(1, 1);
}

FVector FTilemapGrid::GetCellLocation(FIntPoint Cell) const
{
    if (const FGridCell* Found = Cells.Find(Cell))
    {
        return Found->Location;
    }
    return {static_cast<float>(Cell.X) * CellStep.X, CellStep.Y, static_cast<float>(Cell.Y) * CellStep.Z};
}

void FTilemapGrid::IndexCellStates()
{
    States.clear();
    StatesOrigin = {};
    StatesSize = {};
    // The first cell sets both corners. Starting from zero would stretch the rectangle to (0, 0)
    // even if no cell lay there.
    bool bFirst = true;
    FIntPoint Max;
    for (const auto& [Cell, Value] : Cells)
    {
        StatesOrigin =
            bFirst ? Cell : FIntPoint(std::min(StatesOrigin.X, Cell.X), std::min(StatesOrigin.Y, Cell.Y));
        Max = bFirst ? Cell : FIntPoint(std::max(Max.X, Cell.X), std::max(Max.Y, Cell.Y));
        bFirst = false;
    }
    if (bFirst)
    {
        return;
    }
    StatesSize = {Max.X - StatesOrigin.X + 1, Max.Y - StatesOrigin.Y + 1};
    States.assign(static_cast<size_t>(StatesSize.X) * static_cast<size_t>(StatesSize.Y), ECellState::Free);
    for (const auto& [Cell, Value] : Cells)
    {
        // With the origin at (-1, -1) and a width of 6, cell (0, 0) lands at 1 * 6 + 1 = 7.
        // GetCellState must use the same formula.
        States[static_cast<size_t>(Cell.Y - StatesOrigin.Y) * static_cast<size_t>(StatesSize.X) +
               static_cast<size_t>(Cell.X - StatesOrigin.X)] = Value.State;
    }
}

ECellState FTilemapGrid::GetCellState(FIntPoint Cell) const
{
    const FIntPoint Local(Cell.X - StatesOrigin.X, Cell.Y - StatesOrigin.Y);
    // Negative values have to be turned away before the casts to size_t, which would make them
    // huge. After an empty build the size is 0, so every request ends here.
    if (Local.X < 0 || Local.Y < 0 || Local.X >= StatesSize.X || Local.Y >= StatesSize.Y)
    {
        return ECellState::Free;
    }
    return States[static_cast<size_t>(Local.Y) * static_cast<size_t>(StatesSize.X) +
                  static_cast<size_t>(Local.X)];
}

void FTilemapGrid::SetDebugLabels(bool bEnabled)
{
    const AActor* Context = Owner.Get();
    UWorld* World = Context != nullptr ? Context->GetWorld() : nullptr;
    if (World == nullptr)
    {
        return;
    }
    if (!bEnabled)
    {
        FlushDebugStrings(World);
        return;
    }
    for (const auto& [Cell, Value] : Cells)
    {
        DrawDebugString(World, Value.Location, Format("X={} Y={}", Cell.X, Cell.Y));
    }
}

#pragma once

#include "assets/AssetManager.h"
#include "core/Log.h"
#include "game/board/FigureGrid.h"
#include "game/board/Grid.h"
#include "game/data/Figure.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class AGame;
class UFigureData;
class UWorld;

// A figure that records the effect events the rules call on it.
class ARecordingFigure : public AFigure
{
    DECLARE_CLASS(ARecordingFigure, AFigure)
public:
    std::vector<std::string> Effects;
    void SelectEffect(bool bSelect) override { Effects.push_back(bSelect ? "select" : "deselect"); }
    void EnableDebugEffect(const bool bNewEnabled, FIntPoint Point) override;
};

// A board written as text, one row a line: letters are figure kinds, '.' a free cell without a figure,
// '#' a blocked cell. Cell (x, y) lies at (x * 128, 0, -y * 128), rows growing downwards.
class FTextGrid : public FGrid
{
public:
    explicit FTextGrid(const std::vector<std::string>& Rows);
    void Build() override {}
    const TOrderedMap<FIntPoint, FGridCell>& GetCells() const override { return Cells; }
    FIntPoint GetSize() const override { return Size; }
    FVector GetCellStep() const override { return {128.f, 0.f, 128.f}; }
    FVector GetCellLocation(FIntPoint Cell) const override;
    ECellState GetCellState(FIntPoint Cell) const override;

private:
    TOrderedMap<FIntPoint, FGridCell> Cells;
    FIntPoint Size;
};

// A world with a player looking at the board through the game's camera, figure kinds R, G, B, Y and P
// that swap and match, an explode kind '*', and a figure grid owned by a game actor.
class FBoardTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Places the figures the rows name on a figure grid over a text grid of the same rows.
    void PlaceBoard(const std::vector<std::string>& Rows);
    UFigureData* Kind(char Letter) const { return Kinds.at(Letter); }
    AFigure* FigureAt(FIntPoint Cell) const { return FFigureGrid::GetFigureAt(Cell, Figures->Figures); }
    // The board as rows of kind letters ('.' for no figure), over the text grid's cells.
    std::vector<std::string> Rows() const;

    FLogCapture Log;
    FTempFolder Content;
    std::unique_ptr<FAssetManager> Assets;
    UWorld* World = nullptr;
    AGame* Game = nullptr;
    std::map<char, UFigureData*> Kinds;
    std::unique_ptr<FTextGrid> Grid;
    std::unique_ptr<FFigureGrid> Figures;
};

#pragma once

#include "assets/AssetManager.h"
#include "assets/ConfigCache.h"
#include "audio/AudioDeviceManager.h"
#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "fx/ParticleSpawnRequests.h"
#include "game/board/FigureGrid.h"
#include "game/board/Grid.h"
#include "game/data/Figure.h"
#include "game/rules/Flow_Match.h"
#include "game/scene/Game.h"
#include "game/services/ComboComponentUI.h"
#include "game/services/EndGameUI.h"
#include "game/services/FlowTimerComponentUI.h"
#include "game/services/ScoreComponentUI.h"
#include "support/ScopedSaveFolder.h"
#include "support/TempFolder.h"
#include "ui/UserWidget.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class UFigureData;
class UWorld;

// A figure that records the effect events the rules call on it, one line each.
class ARecordingFigure : public AFigure
{
    DECLARE_CLASS(ARecordingFigure, AFigure)
public:
    std::vector<std::string> Effects;
    void SelectEffect(bool bSelect) override { Effects.push_back(bSelect ? "select" : "deselect"); }
    void SetSwappingEffect(AFigure* OtherFigure, bool bNewSwapping, bool bMainFigure,
                           float Duration) override;
    void SwapFailEffect(const FVector& PotentialSwapLocation, float Duration, bool bMainFigure) override;
    void SetDestroyingEffect(bool bNewDestroying, float TimeToDestroy) override;
    void DestroyFigureEffect() override { Effects.push_back("destroyed"); }
    void StartFallingEffect() override { Effects.push_back("start falling"); }
    void StopFallingEffect(float FallingStateTime) override;
    void SpawnFromAboveEffect() override { Effects.push_back("from above"); }
    void EnableDebugEffect(const bool bNewEnabled, FIntPoint Point) override;
};

// A score, combo, countdown and end-screen widget that records the events it is sent, one line each, into
// Calls.
class URecordingWidget : public UUserWidget,
                         public IScoreComponentUI,
                         public IComboComponentUI,
                         public IFlowTimerComponentUI,
                         public IEndGameUI
{
    DECLARE_CLASS(URecordingWidget, UUserWidget)
public:
    void InitScore(int32 Score) override;
    void InitScoreTargetResults(int32 Gold, int32 Silver, int32 Bronze) override;
    void SetScore(int32 Score, int32 Delta, const FVector2D& ScreenPosition,
                  EScoreChangeContext Context) override;
    void SetScoreBestResult(int32 Score) override;
    void SetCombo(int32 NewCombo, int32 MaxCombo) override;
    void SetComboAccumulated(int32 NewCombo, int32 MaxCombo) override;
    void SetTime(float NewTime) override;
    void FinishGame(int32 ScoreResult, int32 CurrentScore) override;

    std::vector<std::string>* Calls = nullptr;
};

// A board written as text, one row a line: letters are figure kinds, '.' a free cell without a figure,
// '#' a blocked cell. Cell (x, y) lies at (x * 128, 0, -y * 128), rows growing downwards.
class FTextGrid : public FGrid
{
public:
    explicit FTextGrid(const std::vector<std::string>& Rows);
    void Build() override {}
    // The board built again from other rows, as a level's board grid is built again from its map.
    void Rebuild(const std::vector<std::string>& Rows);
    const TOrderedMap<FIntPoint, FGridCell>& GetCells() const override { return Cells; }
    FIntPoint GetSize() const override { return Size; }
    FVector GetCellStep() const override { return {128.f, 0.f, 128.f}; }
    FVector GetCellLocation(FIntPoint Cell) const override;
    ECellState GetCellState(FIntPoint Cell) const override;

private:
    void ReadRows(const std::vector<std::string>& Rows);

    TOrderedMap<FIntPoint, FGridCell> Cells;
    FIntPoint Size;
};

// A world with the game's player (a Vantor player controller) looking at the board through the game's
// camera, figure kinds R, G, B, Y and P that swap and match, an explode kind '*', a block kind 'X' that
// matches but cannot be moved, and a figure grid owned by a game actor. The root data asset names a match
// flow with the ten rule components at their defaults (but for the match data, whose every camera shake
// and rumble is an asset of its property's name), a theme whose every sound is a cue of its own name
// ("MatchSound", ...; the music is "Theme"), and the figure set of the five kinds. Sounds play on a headless
// backend that records them; the save slot lives in a folder of the test's own.
class FBoardTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Content of a suite's own, written before the assets are indexed.
    virtual void WriteContent() {}
    // Data/<Name>.json: a match flow whose components use their default assets (Data/DA_Match, ...), but
    // for the properties that Components names: an asset path of the suite's content, or empty to leave
    // the component out. The countdown, quest set and game over are in it only where Components names
    // them (Data/DA_FlowTimer and Data/DA_GameOver hold their defaults): the board test of the game over
    // would end a scenario whose refills cannot match.
    void WriteFlowData(const std::string& Name, const std::map<std::string, std::string>& Components);
    // Makes refills draw only P, a kind that never matches and ignores presses, so that what falls in
    // after a destroy cannot start a cascade of its own.
    void WriteInertRefills();

    // Places the figures the rows name on a figure grid over a text grid of the same rows.
    void PlaceBoard(const std::vector<std::string>& Rows);
    void SpawnRowFigures(const std::vector<std::string>& Rows);
    // Runs the match flow of FlowData on the rows' board. The figures are exactly those the rows name
    // (the flow's own fill draws from a figure set without kinds); refills draw from the five kinds.
    void StartFlow(const std::vector<std::string>& Rows, const std::string& FlowData = "/Game/Data/DA_Flow");
    // Frames engine frames of 1/64 s: the world's tick (the rules' ticker among its tickables), then the
    // collect of what was destroyed, as the engine loop runs them.
    void Step(int32 Frames = 1);
    FFlow_Match& Flow() const { return *MatchFlow; }
    // A recording widget registered with the world's user-interface service; its events go to WidgetCalls.
    URecordingWidget* AddRecordingWidget();
    // The cues played so far, by name, in order.
    std::vector<std::string> Sounds() const;
    // The camera shakes and rumble asked for so far, by the match data's property that names them
    // ("CameraShakeExplode", ..., "" for none), in order; and every particle spawn asked of the world.
    std::vector<std::string> Shakes() const;
    std::vector<std::string> Rumbles() const;
    const std::vector<FParticleSpawnRequest>& Particles() const;
    // The effect events called on a figure of the recording class, one line each.
    static const std::vector<std::string>& EffectsOf(const AFigure* Figure);
    // The player's pointer: the centre of a cell on screen, a move of the mouse, and the left button as the
    // player controller receives it, at the pointer's place.
    FVector2D OnScreen(FIntPoint Cell) const;
    void MovePointer(const FVector2D& Position);
    void PressPointer(EInputEvent Kind = IE_Pressed);
    void PressAt(FIntPoint Cell);
    UFigureData* Kind(char Letter) const { return Kinds.at(Letter); }
    AFigure* FigureAt(FIntPoint Cell) const { return FFigureGrid::GetFigureAt(Cell, Figures->Figures); }
    // The board as rows of kind letters ('.' for no figure), over the text grid's cells.
    std::vector<std::string> Rows() const;

    static constexpr float FrameStep = 1.f / 64.f;

    FLogCapture Log;
    FTempFolder Content;
    FScopedSaveFolder SaveFolder;
    FHeadlessBackend Backend{FrameStep};
    std::unique_ptr<FAssetManager> Assets;
    std::unique_ptr<FConfigCache> Config;
    std::unique_ptr<FAudioDeviceManager> AudioDevice;
    UWorld* World = nullptr;
    AGame* Game = nullptr;
    std::map<char, UFigureData*> Kinds;
    std::shared_ptr<FTextGrid> Grid;
    std::shared_ptr<FFigureGrid> Figures;
    std::unique_ptr<FFlow_Match> MatchFlow;
    std::vector<std::string> WidgetCalls;
};

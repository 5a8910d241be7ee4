/*
 * Sets up a board in a headless world and turns what the rules do on it into strings that tests
 * can compare. SetUp writes the content into a temporary folder, lets the suite add its own, and
 * only then creates the asset manager, loads the figure kinds and starts the world. A test then
 * calls PlaceBoard for figures without rules, or StartFlow for a running match flow; both fill the
 * Grid and Figures that the other helpers read. Step moves time on, while the recording classes,
 * the backend and the world's request subsystems gather the results.
 */
#include "game/support/BoardFixture.h"

#include "assets/DeveloperSettings.h"
#include "audio/AudioAssets.h"
#include "core/Format.h"
#include "game/board/ScreenSpace.h"
#include "game/data/FigureData.h"
#include "game/data/FigureSetData.h"
#include "game/data/FlowData_Match.h"
#include "game/framework/VantorCamera.h"
#include "game/framework/VantorGameMode.h"
#include "game/framework/VantorPlayerController.h"
#include "game/rules/Flow.h"
#include "game/rules/Flow_Match.h"
#include "game/scene/Game.h"
#include "game/services/UISubsystem.h"
#include "paper2d/Paper2DAssets.h"
#include "support/SoundFiles.h"
#include "world/CameraComponent.h"
#include "world/FeedbackRequests.h"
#include "world/ForceFeedbackEffect.h"
#include "world/GameInstance.h"
#include "world/GameViewportClient.h"
#include "world/PlayerController.h"
#include "world/Viewport.h"
#include "world/World.h"

#include <algorithm>

// The figure assets written below name this path as their FigureClass, so a change here has to be
// made in SetUp and WriteInertRefills too.
IMPLEMENT_CLASS(ARecordingFigure, "/Script/Tests.RecordingFigure")
void ARecordingFigure::DescribeClass(TClassBuilder<ARecordingFigure>&) {}

void ARecordingFigure::SetSwappingEffect(AFigure* OtherFigure, bool bNewSwapping, bool bMainFigure,
                                         float Duration)
{
    Effects.push_back(Format("swapping {} with {} main {} for {}", bNewSwapping, OtherFigure->GetName(),
                             bMainFigure, Duration));
}

void ARecordingFigure::SwapFailEffect(const FVector& PotentialSwapLocation, float Duration, bool bMainFigure)
{
    // Y is left out because the board lies in the plane Y = 0, as GetCellLocation shows.
    Effects.push_back(Format("swap fail toward {} {} main {} for {}", PotentialSwapLocation.X,
                             PotentialSwapLocation.Z, bMainFigure, Duration));
}

void ARecordingFigure::SetDestroyingEffect(bool bNewDestroying, float TimeToDestroy)
{
    Effects.push_back(Format("destroying {} for {}", bNewDestroying, TimeToDestroy));
}

void ARecordingFigure::StopFallingEffect(float FallingStateTime)
{
    Effects.push_back(Format("stop falling for {}", FallingStateTime));
}

void ARecordingFigure::EnableDebugEffect(const bool bNewEnabled, FIntPoint Point)
{
    Effects.push_back(Format("debug {} {} {}", bNewEnabled, Point.X, Point.Y));
}

IMPLEMENT_CLASS(URecordingWidget, "/Script/Tests.RecordingWidget")
void URecordingWidget::DescribeClass(TClassBuilder<URecordingWidget>&) {}

// Calls has to be set before the first event arrives, which AddRecordingWidget sees to. Widgets
// added there share one list, so it also keeps the order of events between them.
void URecordingWidget::InitScore(int32 Score)
{
    Calls->push_back(Format("InitScore {}", Score));
}

void URecordingWidget::InitScoreTargetResults(int32 Gold, int32 Silver, int32 Bronze)
{
    Calls->push_back(Format("InitScoreTargetResults {} {} {}", Gold, Silver, Bronze));
}

void URecordingWidget::SetScore(int32 Score, int32 Delta, const FVector2D& ScreenPosition,
                                EScoreChangeContext Context)
{
    Calls->push_back(Format("SetScore {} {} at {} {} {}", Score, Delta, ScreenPosition.X, ScreenPosition.Y,
                            EnumToString(Context)));
}

void URecordingWidget::SetScoreBestResult(int32 Score)
{
    Calls->push_back(Format("SetScoreBestResult {}", Score));
}

void URecordingWidget::SetCombo(int32 NewCombo, int32 MaxCombo)
{
    Calls->push_back(Format("SetCombo {} {}", NewCombo, MaxCombo));
}

void URecordingWidget::SetComboAccumulated(int32 NewCombo, int32 MaxCombo)
{
    Calls->push_back(Format("SetComboAccumulated {} {}", NewCombo, MaxCombo));
}

void URecordingWidget::SetTime(float NewTime)
{
    Calls->push_back(Format("SetTime {}", NewTime));
}

void URecordingWidget::FinishGame(int32 ScoreResult, int32 CurrentScore)
{
    Calls->push_back(Format("FinishGame {} {}", ScoreResult, CurrentScore));
}

FTextGrid::FTextGrid(const std::vector<std::string>& Rows)
{
    ReadRows(Rows);
}

void FTextGrid::Rebuild(const std::vector<std::string>& Rows)
{
    ReadRows(Rows);
    // Comes after the new cells are in place. The constructor reads its rows without this call, so
    // only a rebuild passes through it.
    CountBuild();
}

// The first row sets the width, so the other rows must be at least as long; what they have beyond
// it makes no cells. Without rows, or with an empty first row, the grid has no cells. They are
// added column by column, an order the ordered map keeps: {"RG", "#."} gives (0,0), (0,1), (1,0),
// (1,1), with (0,1) blocked and a size of 2 by 2.
void FTextGrid::ReadRows(const std::vector<std::string>& Rows)
{
    Cells.Empty();
    Size = {};
    for (int32 X = 0; X < static_cast<int32>(Rows.empty() ? 0 : Rows[0].size()); ++X)
    {
        for (int32 Y = 0; Y < static_cast<int32>(Rows.size()); ++Y)
        {
            // Figure letters count as free here; SpawnRowFigures reads the same rows again for
            // them.
            const ECellState State = Rows[Y][X] == '#' ? ECellState::Blocked : ECellState::Free;
            Cells.Add({X, Y}, {GetCellLocation({X, Y}), State});
            Size = {std::max(Size.X, X + 1), std::max(Size.Y, Y + 1)};
        }
    }
}

FVector FTextGrid::GetCellLocation(FIntPoint Cell) const
{
    // Z is negated because it points up while rows count downwards: cell (2, 1) lies at (256, 0,
    // -128).
    return {Cell.X * 128.f, 0.f, -Cell.Y * 128.f};
}

ECellState FTextGrid::GetCellState(FIntPoint Cell) const
{
    const FGridCell* Found = Cells.Find(Cell);
    // A cell outside the rows reads as free, so this answer alone does not tell whether the cell
    // exists.
    return Found != nullptr ? Found->State : ECellState::Free;
}

namespace
{
// Gives just the start of an image file, up to its width and height, with no pixels behind it.
// Each dimension is stored with its high bytes zero and Size in the last one, so Size must stay
// within 255; SetUp passes 128.
std::string Png(int32 Size)
{
    const unsigned char Header[] = {0x89, 'P',  'N',  'G',
                                    '\r', '\n', 0x1A, '\n',
                                    0,    0,    0,    13,
                                    'I',  'H',  'D',  'R',
                                    0,    0,    0,    static_cast<unsigned char>(Size),
                                    0,    0,    0,    static_cast<unsigned char>(Size)};
    // The length is passed explicitly because the header contains zero bytes, at which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(Header), sizeof(Header));
}

// The sounds the rules of this issue and the next name in the sound theme.
const char* const ThemeSounds[] = {"MatchSound",         "MatchSoundBetter",    "MatchSoundCombo",
                                   "MatchBlockSound",    "MatchFailSound",      "SelectSound",
                                   "DeselectSound",      "ComboIncreasedSound", "ComboMaxSound",
                                   "ExplodeSound",       "ExplodeMaxSound",     "FigureLandSound",
                                   "TimerTickSound",     "TimerTickFinalSound", "VictorySound",
                                   "DefeatSound",        "Victory_FirstPlace",  "Victory_SecondPlace",
                                   "Victory_ThirdPlace", "BoosterHammerSound",  "BoosterCrystalSound"};

// The kinds of figure by letter. The refill draws the five gems; the explode kind and the block kind (one
// that matches but cannot be moved) stand only where a board names them.
struct FKindFile
{
    char Letter;
    const char* Name;
    const char* Behavior;
    bool bDrawn;
};
const FKindFile KindFiles[] = {{'R', "R", "DA_Gem", true},       {'G', "G", "DA_Gem", true},
                               {'B', "B", "DA_Gem", true},       {'Y', "Y", "DA_Gem", true},
                               {'P', "P", "DA_Gem", true},       {'*', "Bomb", "DA_Bomb", false},
                               {'X', "Block", "DA_Block", false}};

// Each name serves three times: as a property of the match data, as a file under FX and, with "_C"
// added, as the class that Shakes turns back into the name.
const char* const MatchShakes[] = {"CameraShakeMatch",      "CameraShakeMatchFail",
                                   "CameraShakeExplode",    "CameraShakeMatchBetter",
                                   "CameraShakeMatchCombo", "CameraShakeExplodeAll"};
const char* const MatchRumbles[] = {"ForceFeedbackSmall", "ForceFeedbackLarge"};

// Each row holds the property of the flow data, the asset it points to by default and the class of
// that asset. WriteRootData creates the assets from the last two columns, WriteFlowData the
// references from the first two.
const char* const FlowComponents[][3] = {
    {"MatchData", "DA_Match", "MatchComponentData"},
    {"SwapData", "DA_Swap", "SwapComponentData"},
    {"DestroyData", "DA_Destroy", "DestroyComponentData"},
    {"SelectSystemData", "DA_Select", "SelectComponentData"},
    {"FallingData", "DA_Falling", "FigureFallingComponentData"},
    {"ComboData", "DA_Combo", "ComboComponentData"},
    {"ScoreData", "DA_Score", "ScoreComponentData"},
    {"ExplosionData", "DA_Explosion", "ExplosionComponentData"},
    {"BoosterData", "DA_Boosters", "BoosterComponentData"},
    {"InputSystemData", "DA_InputReact", "InputReactComponentData"},
};

// Each cue plays a wave of its own name, so the recorded file tells which cue it was.
void WriteCue(FTempFolder& Content, const std::string& Name, const char* SoundClass, bool bLooping)
{
    // The three-character prefix matters: Sounds cuts it off the file's name to get back to Name.
    Content.Write("Sounds/SW_" + Name + ".wav", MakeWav(0.1f));
    // The template relies on Format filling just the adjacent pairs {} and leaving the other JSON
    // braces as they stand. An empty JSON object in it would be taken for a placeholder.
    Content.Write("Sounds/SC_" + Name + ".json",
                  Format(R"({"Class": "/Script/Engine.SoundCue", "Properties": {"Wave": "/Game/Sounds/SW_{}",
                      "SoundClassObject": "/Game/Sounds/{}", "bLooping": {}}})",
                         Name, SoundClass, bLooping));
}

void WriteRootData(FTempFolder& Content)
{
    Content.Write("Sounds/SCL_Sound.json", R"({"Class": "/Script/Engine.SoundClass"})");
    Content.Write("Sounds/SCL_Music.json", R"({"Class": "/Script/Engine.SoundClass"})");
    std::string SoundTheme;
    for (const char* Name : ThemeSounds)
    {
        WriteCue(Content, Name, "SCL_Sound", false);
        // The separator goes before each entry but the first, since JSON allows no trailing comma.
        // After two rounds the text is "MatchSound": "/Game/Sounds/SC_MatchSound",
        // "MatchSoundBetter": "/Game/Sounds/SC_MatchSoundBetter".
        SoundTheme += Format("{}\"{}\": \"/Game/Sounds/SC_{}\"", SoundTheme.empty() ? "" : ", ", Name, Name);
    }
    // The music is the one cue that loops and the one in the music class, so it can be told apart
    // from the effects by either.
    WriteCue(Content, "Theme", "SCL_Music", true);
    Content.Write("Data/DA_SoundTheme.json",
                  "{\"Class\": \"/Script/Vantor.SoundThemeData\", \"Properties\": {" + SoundTheme + "}}");
    Content.Write("Data/DA_Theme.json", R"({"Class": "/Script/Vantor.ThemeData", "Properties": {
        "Music": ["/Game/Sounds/SC_Theme"], "Sound": "/Game/Data/DA_SoundTheme"}})");
    Content.Write("Data/DA_Audio.json", R"({"Class": "/Script/Vantor.AudioData", "Properties": {
        "Sound": "/Game/Sounds/SCL_Sound", "Music": "/Game/Sounds/SCL_Music"}})");
    for (const auto& [Property, Asset, Class] : FlowComponents)
    {
        Content.Write(Format("Data/{}.json", Asset), Format(R"({"Class": "/Script/Vantor.{}"})", Class));
    }
    for (const char* Asset : {"DA_FlowTimer", "DA_GameOver"})
    {
        // Asset + 3 skips "DA_", so DA_FlowTimer gets the class FlowTimerComponentData.
        Content.Write(Format("Data/{}.json", Asset),
                      Format(R"({"Class": "/Script/Vantor.{}ComponentData"})", Asset + 3));
    }
    // Every shake and rumble of the match data is an asset of its own name, so the recorded request
    // tells which one the rules asked for.
    std::string Feedback;
    for (const char* Name : MatchShakes)
    {
        Content.Write(Format("FX/{}.json", Name), R"({"ParentClass": "/Script/Engine.CameraShakeBase"})");
        // A shake is referred to as a class, hence the form Name.Name_C, whereas the rumbles below
        // are plain objects and need only their path.
        Feedback += Format("{}\"{}\": \"/Game/FX/{}.{}_C\"", Feedback.empty() ? "" : ", ", Name, Name, Name);
    }
    for (const char* Name : MatchRumbles)
    {
        Content.Write(Format("FX/{}.json", Name), R"({"Class": "/Script/Engine.ForceFeedbackEffect"})");
        // The comma needs no condition here, because the shakes have already put entries into
        // Feedback.
        Feedback += Format(", \"{}\": \"/Game/FX/{}\"", Name, Name);
    }
    // Has to stay after the loop over FlowComponents, which writes DA_Match to the same path
    // without properties; in the other order the shakes and rumbles would be lost.
    Content.Write("Data/DA_Match.json",
                  "{\"Class\": \"/Script/Vantor.MatchComponentData\", \"Properties\": {" + Feedback + "}}");
    // A set without figures, which StartFlow uses to keep the flow's own fill from placing
    // anything.
    Content.Write("Data/DA_NoKinds.json", R"({"Class": "/Script/Vantor.FigureSetData"})");
    Content.Write("Data/DA_GameData.json", R"({"Class": "/Script/Vantor.GameData", "Properties": {
        "FlowData": "/Game/Data/DA_Flow", "FigureSetData": "/Game/Data/DA_Set", "ThemeData": "/Game/Data/DA_Theme",
        "AudioData": "/Game/Data/DA_Audio"}})");
}
} // namespace

// Must run before the asset manager is created, so a suite calls it from WriteContent. SetUp has
// written DA_Flow by then, and the same name replaces it. For example, {{"ComboData", ""}} leaves
// the combo out and keeps the other nine defaults.
void FBoardTest::WriteFlowData(const std::string& Name, const std::map<std::string, std::string>& Components)
{
    std::string Properties;
    const auto Add = [&Properties](const std::string& Property, const std::string& Path)
    {
        // An empty path writes no property at all, which is how a component is left out.
        if (!Path.empty())
        {
            Properties += Format("{}\"{}\": \"{}\"", Properties.empty() ? "" : ", ", Property, Path);
        }
    };
    for (const auto& [Property, Asset, Class] : FlowComponents)
    {
        const auto Override = Components.find(Property);
        Add(Property, Override != Components.end() ? Override->second : Format("/Game/Data/{}", Asset));
    }
    // Second pass for keys the table lacks. Those it has were handled above, and adding them again
    // would put the same property into the JSON twice.
    for (const auto& Component : Components)
    {
        const std::string& Property = Component.first;
        const bool bDefault = std::any_of(std::begin(FlowComponents), std::end(FlowComponents),
                                          [&Property](const auto& Entry) { return Property == Entry[0]; });
        if (!bDefault)
        {
            Add(Property, Component.second);
        }
    }
    Content.Write("Data/" + Name + ".json",
                  "{\"Class\": \"/Script/Vantor.FlowData_Match\", \"Properties\": {" + Properties + "}}");
}

// Overwrites DA_KindP and DA_Set, which SetUp writes first, so the place to call it is
// WriteContent. Since Kinds loads the same DA_KindP, a P that a board's rows name is inert as
// well, not just those that fall in.
void FBoardTest::WriteInertRefills()
{
    Content.Write("Data/DA_Inert.json", R"({"Class": "/Script/Vantor.FigureBehaviorData",
        "Properties": {"SelectEvent": "Nothing", "MatchEvent": "DoNotMatch"}})");
    Content.Write("Data/DA_KindP.json", R"({"Class": "/Script/Vantor.FigureData", "Properties": {
        "FigureClass": "/Script/Tests.RecordingFigure", "Visual": "/Game/Data/DA_Visual",
        "Behavior": "/Game/Data/DA_Inert"}})");
    Content.Write("Data/DA_Set.json", R"({"Class": "/Script/Vantor.FigureSetData", "Properties": {
        "Figures": [["/Game/Data/DA_KindP", 1]]}})");
}

void FBoardTest::SetUp()
{
    Content.Write("Textures/T_Figure.png", Png(128));
    Content.Write("Data/DA_Texture.json", R"({"Class": "/Script/Vantor.FigureVisualTextureSingleData",
        "Properties": {"Texture": "/Game/Textures/T_Figure"}})");
    Content.Write("Data/DA_Visual.json", R"({"Class": "/Script/Vantor.FigureVisualData",
        "Properties": {"TextureData": "/Game/Data/DA_Texture"}})");
    Content.Write("Data/DA_Gem.json", R"({"Class": "/Script/Vantor.FigureBehaviorData",
        "Properties": {"SelectEvent": "Swap", "MatchEvent": "Match"}})");
    Content.Write("Data/DA_Bomb.json", R"({"Class": "/Script/Vantor.FigureBehaviorData",
        "Properties": {"SelectEvent": "Explode", "MatchEvent": "DoNotMatch"}})");
    Content.Write("Data/DA_Block.json", R"({"Class": "/Script/Vantor.FigureBehaviorData",
        "Properties": {"SelectEvent": "Nothing", "MatchEvent": "Match"}})");
    std::string Set;
    // Every kind gets its data asset, but only the drawn ones enter the set. The bomb and the
    // block can therefore be placed by letter and yet never come from a refill.
    for (const FKindFile& Kind : KindFiles)
    {
        Content.Write(Format("Data/DA_Kind{}.json", Kind.Name),
                      Format(R"({"Class": "/Script/Vantor.FigureData", "Properties": {
                          "FigureClass": "/Script/Tests.RecordingFigure", "Visual": "/Game/Data/DA_Visual",
                          "Behavior": "/Game/Data/{}"}})",
                             Kind.Behavior));
        if (Kind.bDrawn)
        {
            Set += Format("{}[\"/Game/Data/DA_Kind{}\", 1]", Set.empty() ? "" : ", ", Kind.Name);
        }
    }
    Content.Write("Data/DA_Set.json",
                  "{\"Class\": \"/Script/Vantor.FigureSetData\", \"Properties\": {\"Figures\": [" + Set +
                      "]}}");
    WriteRootData(Content);
    WriteFlowData("DA_Flow", {});
    // The last point at which content can be added or replaced: the default files exist by now,
    // and the next line creates the manager over the folder.
    WriteContent();
    Assets = std::make_unique<FAssetManager>(Content.Path());
    RegisterPaper2DAssetLoaders(*Assets);
    RegisterAudioAssetLoaders(*Assets);
    Config = std::make_unique<FConfigCache>();
    // Parsed before ReloadAllDefaults, so that the reloaded settings pick up GameData from this
    // text.
    Config->ParseText("Game", "[/Script/Vantor.GameDeveloperSettings]\nGameData=/Game/Data/DA_GameData\n",
                      "test");
    UDeveloperSettings::ReloadAllDefaults();
    AudioDevice = std::make_unique<FAudioDeviceManager>(Backend);
    for (const FKindFile& Kind : KindFiles)
    {
        Kinds[Kind.Letter] = Assets->LoadObject<UFigureData>(Format("/Game/Data/DA_Kind{}", Kind.Name));
    }

    auto* Instance = NewObject<UGameInstance>();
    Instance->Init();
    // The size has to be set by hand, as there is no window; OnScreen and the pointer work within
    // it.
    Instance->GetGameViewportClient()->GetGameViewport()->SetSizeXY({1920, 1080});
    World = NewObject<UWorld>();
    World->SetGameInstance(Instance);
    Instance->SetWorld(World);
    World->InitializeSubsystems();
    // Cells 0 to 7 have their centres from 0 to 896, so 448 and -448 put the camera over the
    // middle of an 8 by 8 board. It stands at Y = 7000 and looks back along Y, with X to the right
    // and Z up.
    auto* Camera = World->SpawnActor<AVantorCamera>(
        AVantorCamera::StaticClass(), FTransform(FRotator(0, -90, 0), FVector(448, 7000, -448)));
    Game = World->SpawnActor<AGame>();
    World->SetupGameMode(AVantorGameMode::StaticClass());
    World->BeginPlay();
    // Waits for SetupGameMode and BeginPlay because it needs the player controller that comes with
    // the game mode.
    World->GetFirstPlayerController()->SetViewTargetWithBlend(Camera);
    // Equal to the viewport's width, so one world unit is one pixel and neighbouring cells are 128
    // pixels apart. If it fails, the test body does not run, but TearDown does.
    ASSERT_EQ(Camera->GetCameraComponent()->OrthoWidth, 1920.f);
    // The game actor has no scene actors on purpose, and says so: the tests make its grids themselves.
    Log.Clear();
}

void FBoardTest::TearDown()
{
    // The flow goes before the figures it works on, and both go before the world whose actors they
    // use. Resetting is harmless if the test never started a flow or placed a board.
    MatchFlow.reset();
    Figures.reset();
    // Fetched first, because the instance is reached through the world and has to be shut down
    // after it.
    UGameInstance* Instance = World->GetGameInstance();
    World->CleanupWorld();
    World->MarkPendingKill();
    Instance->Shutdown();
    Instance->MarkPendingKill();
    CollectGarbage();
    // With the config gone, the reload after it drops this test's GameData from the defaults,
    // which outlive the fixture.
    Config.reset();
    UDeveloperSettings::ReloadAllDefaults();
}

// No flow is created, so nothing applies the rules to these figures; use StartFlow where they
// should run.
void FBoardTest::PlaceBoard(const std::vector<std::string>& Rows)
{
    Grid = std::make_shared<FTextGrid>(Rows);
    Figures = std::make_shared<FFigureGrid>(Assets->LoadObject<UFigureSetData>("/Game/Data/DA_Set"), Game);
    SpawnRowFigures(Rows);
}

// Needs Grid and Figures to be set, as it takes locations from one and spawns into the other.
void FBoardTest::SpawnRowFigures(const std::vector<std::string>& Rows)
{
    for (int32 Y = 0; Y < static_cast<int32>(Rows.size()); ++Y)
    {
        for (int32 X = 0; X < static_cast<int32>(Rows[Y].size()); ++X)
        {
            // Characters that name no kind, such as '.' and '#', are passed over.
            if (const auto Found = Kinds.find(Rows[Y][X]); Found != Kinds.end())
            {
                Figures->SpawnFigure(Found->second, {X, Y}, Grid->GetCellLocation({X, Y}));
            }
        }
    }
}

// Paints in three layers: dots, then the letters of the figures, then '#' for blocked cells, which
// wins where both apply. A figure whose data is not among Kinds stays a dot. The figures' cells
// must lie inside the grid, since they index the result directly. A board placed from "R.#" reads
// back as "R.#".
std::vector<std::string> FBoardTest::Rows() const
{
    std::vector<std::string> Result(Grid->GetSize().Y, std::string(Grid->GetSize().X, '.'));
    for (const auto& [Figure, Cell] : Figures->Figures)
    {
        for (const auto& [Letter, Data] : Kinds)
        {
            if (Figure->GetData() == Data)
            {
                Result[Cell.Y][Cell.X] = Letter;
            }
        }
    }
    for (const auto& [Cell, Value] : Grid->GetCells())
    {
        if (Value.State == ECellState::Blocked)
        {
            Result[Cell.Y][Cell.X] = '#';
        }
    }
    return Result;
}

// FlowData is the full asset path, not the bare name WriteFlowData takes: a flow written as
// "DA_Flow" is started as "/Game/Data/DA_Flow".
void FBoardTest::StartFlow(const std::vector<std::string>& Rows, const std::string& FlowData)
{
    Grid = std::make_shared<FTextGrid>(Rows);
    Figures =
        std::make_shared<FFigureGrid>(Assets->LoadObject<UFigureSetData>("/Game/Data/DA_NoKinds"), Game);
    MatchFlow = std::make_unique<FFlow_Match>(Assets->LoadObject<UFlowData_Match>(FlowData), Game);
    MatchFlow->Init(Grid, Figures);
    MatchFlow->Start();
    // Spawned only after Start, when the flow's own fill has found no kinds to draw from.
    SpawnRowFigures(Rows);
    // Put in last: set before Start, it would let that fill add figures the rows do not name. The
    // flow was given this same grid object, so later refills see the change.
    Figures->FigureSetData = Assets->LoadObject<UFigureSetData>("/Game/Data/DA_Set");
}

// A step of 1/64 s is exact in binary, so times add up without rounding: Step(32) is exactly half
// a second. Destroyed objects are collected after each frame, so a test must not use a figure's
// pointer once the rules may have destroyed it.
void FBoardTest::Step(int32 Frames)
{
    for (int32 Frame = 0; Frame < Frames; ++Frame)
    {
        World->Tick(FrameStep);
        CollectGarbage();
    }
}

URecordingWidget* FBoardTest::AddRecordingWidget()
{
    auto* Widget = CreateWidget<URecordingWidget>(World);
    // Set before registering, so that an event sent during registration already has a list to go
    // to.
    Widget->Calls = &WidgetCalls;
    GetUISubsystem(World)->RegisterWidget(Widget);
    return Widget;
}

std::vector<std::string> FBoardTest::Sounds() const
{
    std::vector<std::string> Names;
    for (const FRecordedSound& Sound : Backend.GetSounds())
    {
        // SW_MatchSound.wav has the stem SW_MatchSound, which becomes MatchSound. A suite's own
        // waves need a prefix of the same length.
        Names.push_back(Sound.File.stem().string().substr(3));
    }
    return Names;
}

// The figure must be an ARecordingFigure, as those of the fixture's kinds are. The list belongs to
// the figure, so copy it if it is needed after a Step that may destroy the figure.
const std::vector<std::string>& FBoardTest::EffectsOf(const AFigure* Figure)
{
    return Cast<ARecordingFigure>(Figure)->Effects;
}

std::vector<std::string> FBoardTest::Shakes() const
{
    std::vector<std::string> Names;
    for (const FCameraShakeRequest& Shake : World->GetSubsystem<UFeedbackRequests>()->GetCameraShakes())
    {
        const std::string Name = Shake.ShakeClass != nullptr ? Shake.ShakeClass->GetName() : "";
        // CameraShakeMatch_C becomes CameraShakeMatch; a request without a class stays an empty
        // string, so the list still has one entry per request.
        Names.push_back(Name.ends_with("_C") ? Name.substr(0, Name.size() - 2) : Name);
    }
    return Names;
}

std::vector<std::string> FBoardTest::Rumbles() const
{
    std::vector<std::string> Names;
    for (const FForceFeedbackRequest& Rumble : World->GetSubsystem<UFeedbackRequests>()->GetForceFeedback())
    {
        Names.push_back(Rumble.Effect != nullptr ? Rumble.Effect->GetName() : "");
    }
    return Names;
}

const std::vector<FParticleSpawnRequest>& FBoardTest::Particles() const
{
    return World->GetSubsystem<UParticleSpawnRequests>()->GetRequests();
}

// Needs a board, since the location comes from Grid. Under SetUp's camera, cell (0, 0) is 448
// units left of and above the view's centre at (960, 540), which puts it at (512, 92).
FVector2D FBoardTest::OnScreen(FIntPoint Cell) const
{
    return ProjectToScreen(Game, Grid->GetCellLocation(Cell), {});
}

// Only stores the position in the viewport and sends no input event.
void FBoardTest::MovePointer(const FVector2D& Position)
{
    World->GetGameInstance()->GetGameViewportClient()->GetGameViewport()->SetMousePosition(Position);
}

void FBoardTest::PressPointer(EInputEvent Kind)
{
    // The cast holds because the world was set up with AVantorGameMode. The key event carries no
    // position, so the pointer must already be in place.
    Cast<AVantorPlayerController>(World->GetFirstPlayerController())
        ->InputKey(EKeys::LeftMouseButton, Kind, 1.f, false);
}

// Moves first for that reason. The button stays down afterwards; a test that needs a release sends
// PressPointer(IE_Released).
void FBoardTest::PressAt(FIntPoint Cell)
{
    MovePointer(OnScreen(Cell));
    PressPointer();
}

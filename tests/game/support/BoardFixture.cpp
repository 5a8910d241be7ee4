#include "game/support/BoardFixture.h"

#include "core/Format.h"
#include "game/data/FigureData.h"
#include "game/data/FigureSetData.h"
#include "game/framework/VantorCamera.h"
#include "game/scene/Game.h"
#include "paper2d/Paper2DAssets.h"
#include "world/CameraComponent.h"
#include "world/GameInstance.h"
#include "world/GameViewportClient.h"
#include "world/PlayerController.h"
#include "world/World.h"

IMPLEMENT_CLASS(ARecordingFigure, "/Script/Tests.RecordingFigure")
void ARecordingFigure::DescribeClass(TClassBuilder<ARecordingFigure>&) {}

void ARecordingFigure::EnableDebugEffect(const bool bNewEnabled, FIntPoint Point)
{
    Effects.push_back(Format("debug {} {} {}", bNewEnabled, Point.X, Point.Y));
}

FTextGrid::FTextGrid(const std::vector<std::string>& Rows)
{
    for (int32 X = 0; X < static_cast<int32>(Rows.empty() ? 0 : Rows[0].size()); ++X)
    {
        for (int32 Y = 0; Y < static_cast<int32>(Rows.size()); ++Y)
        {
            const ECellState State = Rows[Y][X] == '#' ? ECellState::Blocked : ECellState::Free;
            Cells.Add({X, Y}, {GetCellLocation({X, Y}), State});
            Size = {std::max(Size.X, X + 1), std::max(Size.Y, Y + 1)};
        }
    }
}

FVector FTextGrid::GetCellLocation(FIntPoint Cell) const
{
    return {Cell.X * 128.f, 0.f, -Cell.Y * 128.f};
}

ECellState FTextGrid::GetCellState(FIntPoint Cell) const
{
    const FGridCell* Found = Cells.Find(Cell);
    return Found != nullptr ? Found->State : ECellState::Free;
}

namespace
{
std::string Png(int32 Size)
{
    const unsigned char Header[] = {0x89, 'P',  'N',  'G',
                                    '\r', '\n', 0x1A, '\n',
                                    0,    0,    0,    13,
                                    'I',  'H',  'D',  'R',
                                    0,    0,    0,    static_cast<unsigned char>(Size),
                                    0,    0,    0,    static_cast<unsigned char>(Size)};
    return std::string(reinterpret_cast<const char*>(Header), sizeof(Header));
}
} // namespace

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
    std::string Set;
    for (char Letter : std::string("RGBYP*"))
    {
        const std::string Name = Letter == '*' ? "Bomb" : std::string(1, Letter);
        Content.Write("Data/DA_Kind" + Name + ".json",
                      Format(R"({"Class": "/Script/Vantor.FigureData", "Properties": {
                          "FigureClass": "/Script/Tests.RecordingFigure", "Visual": "/Game/Data/DA_Visual",
                          "Behavior": "/Game/Data/{}"}})",
                             Letter == '*' ? "DA_Bomb" : "DA_Gem"));
        if (Letter != '*')
        {
            Set += Format("{}[\"/Game/Data/DA_Kind{}\", 1]", Set.empty() ? "" : ", ", Name);
        }
    }
    Content.Write("Data/DA_Set.json",
                  "{\"Class\": \"/Script/Vantor.FigureSetData\", \"Properties\": {\"Figures\": [" + Set +
                      "]}}");
    Assets = std::make_unique<FAssetManager>(Content.Path());
    RegisterPaper2DAssetLoaders(*Assets);
    for (char Letter : std::string("RGBYP*"))
    {
        Kinds[Letter] = Assets->LoadObject<UFigureData>(
            "/Game/Data/DA_Kind" + (Letter == '*' ? std::string("Bomb") : std::string(1, Letter)));
    }

    auto* Instance = NewObject<UGameInstance>();
    Instance->Init();
    Instance->GetGameViewportClient()->GetGameViewport()->SetSizeXY({1920, 1080});
    World = NewObject<UWorld>();
    World->SetGameInstance(Instance);
    Instance->SetWorld(World);
    World->InitializeSubsystems();
    auto* Camera = World->SpawnActor<AVantorCamera>(
        AVantorCamera::StaticClass(), FTransform(FRotator(0, -90, 0), FVector(448, 7000, -448)));
    Game = World->SpawnActor<AGame>();
    World->SetupGameMode(nullptr);
    World->BeginPlay();
    World->GetFirstPlayerController()->SetViewTargetWithBlend(Camera);
    ASSERT_EQ(Camera->GetCameraComponent()->OrthoWidth, 1920.f);
}

void FBoardTest::TearDown()
{
    Figures.reset();
    UGameInstance* Instance = World->GetGameInstance();
    World->CleanupWorld();
    World->MarkPendingKill();
    Instance->Shutdown();
    Instance->MarkPendingKill();
    CollectGarbage();
}

void FBoardTest::PlaceBoard(const std::vector<std::string>& Rows)
{
    Grid = std::make_unique<FTextGrid>(Rows);
    Figures = std::make_unique<FFigureGrid>(Assets->LoadObject<UFigureSetData>("/Game/Data/DA_Set"), Game);
    for (int32 Y = 0; Y < static_cast<int32>(Rows.size()); ++Y)
    {
        for (int32 X = 0; X < static_cast<int32>(Rows[Y].size()); ++X)
        {
            const auto Found = Kinds.find(Rows[Y][X]);
            if (Found != Kinds.end())
            {
                Figures->SpawnFigure(Found->second, {X, Y}, Grid->GetCellLocation({X, Y}));
            }
        }
    }
}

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

/*
 * Checks what the frame builder makes of a world: quads for sprites, tiles and particles, texts
 * for labels, and a separate list for the widgets. The fixture builds a world with a fixed camera
 * over temporary content files, each test adds actors to it, and Build() turns the result into
 * screen positions, draw order, colours and texture indices. The camera looks along -Y from Y
 * 7000, so a larger Y is nearer and drawn later at the same priority. The frame returned belongs
 * to the builder and is written over by the next Build(), so tests that need an earlier frame copy
 * out of it.
 */
#include "runtime/FrameBuilder.h"
#include "assets/AssetManager.h"
#include "fx/FXStatics.h"
#include "fx/ParticleSystem.h"
#include "fx/ParticleSystemComponent.h"
#include "paper2d/MaterialInstanceDynamic.h"
#include "paper2d/Paper2DAssets.h"
#include "paper2d/PaperSpriteComponent.h"
#include "paper2d/PaperTileLayer.h"
#include "paper2d/PaperTileMap.h"
#include "paper2d/PaperTileMapComponent.h"
#include "paper2d/PaperTileSet.h"
#include "support/PictureFiles.h"
#include "support/TempFolder.h"
#include "ui/Image.h"
#include "ui/TextBlock.h"
#include "ui/UserWidget.h"
#include "ui/ViewportWidgets.h"
#include "world/CameraActor.h"
#include "world/CameraComponent.h"
#include "world/CameraShakeBase.h"
#include "world/GameInstance.h"
#include "world/GameViewportClient.h"
#include "world/MinimalViewInfo.h"
#include "world/PlayerController.h"
#include "world/TextRenderComponent.h"
#include "world/World.h"

#include <gtest/gtest.h>
#include <numeric>

namespace
{
// Holds the view 10 units to the right of the camera and rolled by Roll degrees until it is let go.
class UHoldShake : public UCameraShakeBase
{
    DECLARE_CLASS(UHoldShake, UCameraShakeBase)
public:
    // Static, because the player makes the shake from its class and the test never holds the
    // object. A new value takes effect at the next world tick.
    static inline float Roll = 0.f;
    void UpdateAndApplyShake(float, FMinimalViewInfo& InOutView) override
    {
        // World X is to the right for the fixture's camera, so this moves the view sideways and
        // leaves depth alone.
        InOutView.Location += FVector(10.f, 0.f, 0.f);
        InOutView.Rotation.Roll += Roll;
    }
    // Never finishing keeps the shake alive over several ticks, so a test can change Roll and go
    // on with the same shake.
    bool IsFinished() const override { return false; }
};

// A rotated quad keeps its upright rectangle and carries its angle separately, so this midpoint is
// its true centre whether it is turned or not.
FVector2D Centre(const FDrawQuad& Quad)
{
    return (Quad.ScreenMin + Quad.ScreenMax) * 0.5f;
}
// A world whose player looks through an orthographic camera 1920 units wide at the origin, over content
// the test writes first.
class FrameBuilderTest : public testing::Test
{
protected:
    // Does by hand what the engine does at a start. The viewport gets its size before the world
    // exists, and the game mode is set up and play begun before the last line, which needs a
    // player controller. The size also sets the scale: 1920 pixels show one pixel per unit, 960
    // show half a pixel.
    void StartWorld(FIntPoint ViewportSize)
    {
        Manager = std::make_unique<FAssetManager>(Content.Path());
        Instance = NewObject<UGameInstance>();
        Instance->Init();
        Instance->GetGameViewportClient()->GetGameViewport()->SetSizeXY(ViewportSize);
        World = NewObject<UWorld>();
        World->SetGameInstance(Instance);
        World->InitializeSubsystems();
        World->SetupGameMode(nullptr);
        World->BeginPlay();
        auto* Camera = World->SpawnActor<ACameraActor>(ACameraActor::StaticClass(),
                                                       FTransform(FRotator(0, -90, 0), FVector(0, 7000, 0)));
        Camera->GetCameraComponent()->SetProjectionMode(ECameraProjectionMode::Orthographic);
        Camera->GetCameraComponent()->SetOrthoWidth(1920.f);
        // Without a fixed aspect ratio the view fills the viewport, so the world's origin is at
        // the viewport's centre.
        Camera->GetCameraComponent()->SetConstraintAspectRatio(false);
        World->GetFirstPlayerController()->SetViewTargetWithBlend(Camera);
    }

    // An actor showing Texture with a sprite at Location.
    AActor* SpawnSprite(const char* Name, const char* Texture, int32 Priority, const FVector& Location)
    {
        auto* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), FTransform(), {FName(Name)});
        auto* Sprite = NewObject<UPaperSpriteComponent>(Actor, nullptr, "Sprite");
        // The sprite becomes the root before the actor is placed, because an actor's location is
        // that of its root component.
        Actor->SetRootComponent(Sprite);
        Actor->SetActorLocation(Location);
        // The sprite has no picture of its own: what it shows, and how large, comes from the
        // material's "Texture" parameter.
        auto* Material = UMaterialInstanceDynamic::Create(nullptr, Actor);
        Material->SetTextureParameterValue("Texture", Manager->LoadObject<UTexture2D>(Texture));
        Sprite->SetMaterial(0, Material);
        Sprite->SetTranslucentSortPriority(Priority);
        return Actor;
    }

    void TearDown() override
    {
        // World is null when a test never called StartWorld, and then there is nothing to take
        // down. Otherwise the world is cleaned up before the game instance it refers to is shut
        // down, and the collection comes last, once both are marked.
        if (World != nullptr)
        {
            World->CleanupWorld();
            World->MarkPendingKill();
            Instance->Shutdown();
            Instance->MarkPendingKill();
            CollectGarbage();
        }
    }

    // Declared before the manager so that the folder outlives it.
    FTempFolder Content;
    std::unique_ptr<FAssetManager> Manager;
    UGameInstance* Instance = nullptr;
    UWorld* World = nullptr;
};
} // namespace

IMPLEMENT_CLASS(UHoldShake, "/Script/Tests.HoldShake")
void UHoldShake::DescribeClass(TClassBuilder<UHoldShake>&) {}

TEST_F(FrameBuilderTest, DrawsByPriorityThenDepthThenSpawnOrder)
{
    // The number becomes the picture's width, which is how the quads below come to be 40 and 20
    // pixels wide.
    Content.Write("T_A.png", MakePngHeader(40));
    Content.Write("T_B.png", MakePngHeader(20));
    StartWorld({1920, 1080});

    // (name, texture, priority, depth): spawned in this order.
    const std::tuple<const char*, const char*, int32, float> Sprites[] = {{"front", "/Game/T_A", 3, 4000.f},
                                                                          {"back", "/Game/T_B", 0, 1000.f},
                                                                          {"near", "/Game/T_A", 3, 5000.f},
                                                                          {"tie", "/Game/T_B", 3, 4000.f},
                                                                          {"hidden", "/Game/T_B", 9, 0.f}};
    for (const auto& [Name, Texture, Priority, Depth] : Sprites)
    {
        // X follows the priority so that left edges tell the quads apart: back starts at 950, tie
        // at 980. Front and near both start at 970, and tie between them shows that the depths
        // were compared.
        SpawnSprite(Name, Texture, Priority, {static_cast<float>(Priority) * 10.f, Depth, 0.f})
            ->SetActorHiddenInGame(std::string_view(Name) == "hidden");
    }

    FFrameBuilder Builder;
    const FFrameDescription& Frame = Builder.Build(World, {1920, 1080});
    ASSERT_EQ(Frame.Quads.size(), 4u) << "a hidden actor is not drawn";
    std::vector<float> Lefts;
    for (const FDrawQuad& Quad : Frame.Quads)
    {
        Lefts.push_back(Quad.ScreenMin.X);
    }
    // back (priority 0), then at priority 3: front and tie share depth 4000 and keep spawn order, near last.
    EXPECT_EQ(Lefts, (std::vector<float>{960 - 10, 960 + 30 - 20, 960 + 30 - 10, 960 + 30 - 20}));
    EXPECT_EQ(Frame.TextureFiles.size(), 2u) << "each texture is named once";
    // Front and near show the same picture, so they must share one index into TextureFiles.
    EXPECT_EQ(Frame.Quads[1].Texture, Frame.Quads[3].Texture);
    EXPECT_EQ(Frame.Quads[1].ScreenMax.X - Frame.Quads[1].ScreenMin.X, 40.f) << "one pixel per world unit";
}

// A walk that meets the quads in many runs out of order (figures lifted above their neighbours, effects
// among them), and a frame that moves one back: each frame comes out in the same order as a full sort.
TEST_F(FrameBuilderTest, PutsQuadsMetInManyRunsInDrawingOrder)
{
    Content.Write("T_A.png", MakePngHeader(10));
    StartWorld({1920, 1080});
    // (priority, depth) in spawn order; each sprite's X is its spawn index, to tell them apart.
    std::pair<int32, float> Sprites[] = {{3, 10.f}, {4, 10.f}, {3, 10.f}, {2, 30.f}, {3, 20.f},
                                         {0, 10.f}, {4, 10.f}, {3, 10.f}, {5, 0.f},  {1, 40.f},
                                         {3, 10.f}, {2, 30.f}, {3, 5.f},  {6, 10.f}, {0, 10.f}};
    std::vector<AActor*> Actors;
    for (size_t Index = 0; Index < std::size(Sprites); ++Index)
    {
        Actors.push_back(SpawnSprite("sprite", "/Game/T_A", Sprites[Index].first,
                                     {static_cast<float>(Index) * 20.f, Sprites[Index].second, 0.f}));
    }
    // Works out the order afresh from the table at every call, so a test step has to change both
    // the table and the component.
    auto Expected = [&Sprites]
    {
        std::vector<size_t> Order(std::size(Sprites));
        std::iota(Order.begin(), Order.end(), 0);
        // Pairs compare by priority, then depth, and the stable sort leaves equal ones in spawn
        // order. The table as first written gives 5, 14, 9, 3, 11, 12, 0, 2, 7, 10, 4, 1, 6, 8,
        // 13.
        std::stable_sort(Order.begin(), Order.end(),
                         [&Sprites](size_t A, size_t B) { return Sprites[A] < Sprites[B]; });
        return Order;
    };
    auto Drawn = [](const FFrameDescription& Frame)
    {
        std::vector<size_t> Order;
        for (const FDrawQuad& Quad : Frame.Quads)
        {
            // Turns a screen position back into a spawn index: sprite 3 stands at X 60, its centre
            // is drawn at 1020, and (1020 - 960) / 20 is 3. Rounding keeps a small float error
            // from giving the index below.
            Order.push_back(static_cast<size_t>(std::lround((Centre(Quad).X - 960.f) / 20.f)));
        }
        return Order;
    };

    FFrameBuilder Builder;
    EXPECT_EQ(Drawn(Builder.Build(World, {1920, 1080})), Expected());
    // The sprite that was drawn last drops to the back.
    Sprites[13].first = -1;
    // The same builder is used on purpose, so that whatever it keeps from the last frame meets a
    // changed order.
    Cast<UPaperSpriteComponent>(Actors[13]->GetRootComponent())->SetTranslucentSortPriority(-1);
    EXPECT_EQ(Drawn(Builder.Build(World, {1920, 1080})), Expected());
    // Met in order but for one that belongs among the first few: those before it stay, the rest moves.
    for (size_t Index = 0; Index < std::size(Sprites); ++Index)
    {
        // Priorities run 0, 2, 4, 6, 8 and so on, but sprite 12 gets 7 instead of 24. It belongs
        // between sprites 3 and 4, so 0 to 3 stay in place and 4 to 11 move back by one.
        Sprites[Index].first = Index == 12 ? 7 : 2 * static_cast<int32>(Index);
        Cast<UPaperSpriteComponent>(Actors[Index]->GetRootComponent())
            ->SetTranslucentSortPriority(Sprites[Index].first);
    }
    EXPECT_EQ(Drawn(Builder.Build(World, {1920, 1080})), Expected());
}

// What a layer's tiles show is kept from frame to frame and read again once the layer is set up anew;
// where they land follows every frame: its component moved, a second component showing the same map.
TEST_F(FrameBuilderTest, DrawsTileLayersAnewWhenTheyChangeOrMove)
{
    Content.Write("T_Tiles.png", MakePngHeader(128));
    Content.Write("Tiles.tsj", R"({"type": "tileset", "name": "Tiles", "tilewidth": 64, "tileheight": 64,
        "tilecount": 2, "columns": 2, "image": "T_Tiles.png", "imagewidth": 128, "imageheight": 64})");
    // Tile numbers in the map count from firstgid, so 1 and 2 are the sheet's first and second
    // tile, at sheet columns 0 and 64.
    Content.Write("Board.tmj", R"({"type": "map", "orientation": "orthogonal", "width": 2, "height": 1,
        "tilewidth": 64, "tileheight": 64, "infinite": false, "tilesets": [{"firstgid": 1, "source": "Tiles.tsj"}],
        "layers": [{"type": "tilelayer", "name": "base", "width": 2, "height": 1, "data": [1, 2]}]})");
    StartWorld({1920, 1080});
    // StartWorld makes the manager, so the loaders can only be registered after it, and they have
    // to be there before the map is loaded.
    RegisterPaper2DAssetLoaders(*Manager);
    auto* Map = Manager->LoadObject<UPaperTileMap>("/Game/Board");
    ASSERT_NE(Map, nullptr);
    // Every call makes a new component on the same map object, which is how two components come to
    // share one layer.
    auto ShowMap = [this, Map](const FVector& Location)
    {
        auto* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), FTransform());
        auto* Tiles = NewObject<UPaperTileMapComponent>(Actor, nullptr, "Tiles");
        Actor->SetRootComponent(Tiles);
        Tiles->SetTileMap(Map);
        Actor->SetActorLocation(Location);
        return Actor;
    };
    // (left edge, sheet column) of every quad drawn.
    auto Drawn = [](const FFrameDescription& Frame)
    {
        std::vector<std::pair<float, int32>> Tiles;
        for (const FDrawQuad& Quad : Frame.Quads)
        {
            Tiles.emplace_back(Quad.ScreenMin.X, Quad.Source.X);
        }
        return Tiles;
    };
    using FTiles = std::vector<std::pair<float, int32>>;
    AActor* Board = ShowMap({0.f, 0.f, 0.f});
    FFrameBuilder Builder;
    // The map starts at its actor's X, so the two tiles begin at 960 and 960 + 64.
    EXPECT_EQ(Drawn(Builder.Build(World, {1920, 1080})), (FTiles{{960.f, 0}, {1024.f, 64}}));
    // Nothing has changed since the last frame; tiles kept from it must give the same quads,
    // neither lost nor doubled.
    EXPECT_EQ(Drawn(Builder.Build(World, {1920, 1080})), (FTiles{{960.f, 0}, {1024.f, 64}}));

    // Only the component moves and the layer stays as it was: both left edges grow by 100 while
    // the sheet columns stay.
    Board->SetActorLocation({100.f, 0.f, 0.f});
    EXPECT_EQ(Drawn(Builder.Build(World, {1920, 1080})), (FTiles{{1060.f, 0}, {1124.f, 64}}));

    UPaperTileLayer* Layer = Map->GetTileLayers()[0];
    // The cells are copied before Setup() replaces the layer's contents with the same two in the
    // opposite order.
    const FPaperTileInfo First = Layer->GetCell(0, 0);
    const FPaperTileInfo Second = Layer->GetCell(1, 0);
    Layer->Setup(Layer->GetLayerName(), 2, 1, {Second, First}, false, 1.f);
    EXPECT_EQ(Drawn(Builder.Build(World, {1920, 1080})), (FTiles{{1060.f, 64}, {1124.f, 0}}));

    // The second map lies further left, at 960 - 200, yet comes later in the list: priority and
    // depth are equal, so spawn order decides. It shows the swapped tiles too, as the layer is
    // shared.
    ShowMap({-200.f, 0.f, 0.f});
    const FFrameDescription& Both = Builder.Build(World, {1920, 1080});
    EXPECT_EQ(Drawn(Both), (FTiles{{1060.f, 64}, {1124.f, 0}, {760.f, 64}, {824.f, 0}}));
    EXPECT_EQ(Both.TextureFiles.size(), 1u) << "both maps draw from one sheet";
    // The last quad belongs to the second map and still points at the one sheet, the first entry
    // of TextureFiles.
    EXPECT_EQ(Both.Quads[3].Texture, 0);
}

// Content fades and tints a sprite through its material, and labels what it shows with texts in the
// scene that follow their actor.
TEST_F(FrameBuilderTest, DrawsASpritesMaterialColourAndTheLabelsOfTheScene)
{
    Content.Write("T_A.png", MakePngHeader(40));
    StartWorld({960, 540});
    AActor* Actor = SpawnSprite("figure", "/Game/T_A", 0, {100.f, 4000.f, 50.f});
    auto* Material = Cast<UMaterialInstanceDynamic>(
        Cast<UPaperSpriteComponent>(Actor->GetRootComponent())->GetMaterial(0));
    // Opacity ends up in the tint's alpha, and the tint parameter in its colours: 1 times 0.25
    // gives the alpha expected below.
    Material->SetScalarParameterValue(NAME_SpriteOpacity, 0.25f);
    Material->SetVectorParameterValue(NAME_SpriteTint, {1.f, 0.5f, 0.5f, 1.f});
    auto* Label = NewObject<UTextRenderComponent>(Actor, nullptr, "Label");
    Label->SetupAttachment(Actor->GetRootComponent());
    Label->SetWorldSize(30.f);
    Label->SetText(FText::FromString("3,4"));
    // This label is attached like the other but never given a text.
    auto* Empty = NewObject<UTextRenderComponent>(Actor, nullptr, "Empty");
    Empty->SetupAttachment(Actor->GetRootComponent());

    FFrameBuilder Builder;
    const FFrameDescription& Frame = Builder.Build(World, {960, 540});
    ASSERT_EQ(Frame.Quads.size(), 1u);
    EXPECT_FLOAT_EQ(Frame.Quads[0].Tint.G, 0.5f);
    EXPECT_FLOAT_EQ(Frame.Quads[0].Tint.A, 0.25f);
    ASSERT_EQ(Frame.Texts.size(), 1u) << "an empty label is not drawn";
    const FDrawText& Text = Frame.Texts[0];
    EXPECT_EQ(Text.Text, "3,4");
    // Half a pixel per unit: the camera shows 1920 units across 960 pixels.
    EXPECT_FLOAT_EQ(Text.PixelHeight, 15.f);
    // The actor stands at X 100 and Z 50, which is 50 pixels right and 25 up at half scale. Screen
    // Y grows downwards, so the height is subtracted.
    EXPECT_FLOAT_EQ(Text.Position.X, 480.f + 50.f);
    EXPECT_FLOAT_EQ(Text.Position.Y, 270.f - 25.f);
    EXPECT_FLOAT_EQ(Text.Alignment.X, 0.5f) << "centred on the actor";
}

// Every frame is built into the memory of the last: nothing of an earlier frame may show in a later one.
TEST_F(FrameBuilderTest, EachFrameShowsOnlyWhatIsThereNow)
{
    Content.Write("T_A.png", MakePngHeader(40));
    Content.Write("T_B.png", MakePngHeader(20));
    StartWorld({1920, 1080});
    AActor* Near = SpawnSprite("near", "/Game/T_A", 0, {0.f, 500.f, 0.f});
    SpawnSprite("far", "/Game/T_B", 0, {100.f, 100.f, 0.f});
    FFrameBuilder Builder;
    // Builds a frame and copies out each quad's left edge and texture file, since the frame itself
    // is overwritten by the next build. Looking the file up with at() makes an index left over
    // from an earlier frame fail instead of reading past the list.
    const auto Shown = [&]
    {
        const FFrameDescription& Frame = Builder.Build(World, {1920, 1080});
        std::vector<std::pair<float, std::string>> Quads;
        for (const FDrawQuad& Quad : Frame.Quads)
        {
            Quads.emplace_back(Quad.ScreenMin.X, Frame.TextureFiles.at(Quad.Texture));
        }
        return Quads;
    };
    const std::string A = (Content.Path() / "T_A.png").string();
    const std::string B = (Content.Path() / "T_B.png").string();
    const std::vector<std::pair<float, std::string>> Both{{960 + 100 - 10, B}, {960 - 20, A}};
    EXPECT_EQ(Shown(), Both) << "the nearer sprite, spawned first, is drawn last";

    // With the nearer sprite gone, the other texture is the only one left, so its place in
    // TextureFiles may not depend on the last frame.
    Near->SetActorHiddenInGame(true);
    EXPECT_EQ(Shown(), (std::vector<std::pair<float, std::string>>{{960 + 100 - 10, B}}));
    EXPECT_EQ(Builder.GetFrame().TextureFiles, std::vector<std::string>{B})
        << "only drawn textures are named";
    // Showing the sprite again must bring back the first frame's result, order and textures
    // included.
    Near->SetActorHiddenInGame(false);
    EXPECT_EQ(Shown(), Both);
}

TEST_F(FrameBuilderTest, DrawsTheWidgetsAfterTheSceneWithTheirOwnTextures)
{
    Content.Write("T_A.png", MakePngHeader(40));
    Content.Write("T_Box.png", MakePngHeader(20));
    StartWorld({960, 540});
    FAssetManager& Assets = *Manager;
    auto* Actor = World->SpawnActor<AActor>();
    auto* Sprite = NewObject<UPaperSpriteComponent>(Actor, nullptr, "Sprite");
    Actor->SetRootComponent(Sprite);
    auto* Material = UMaterialInstanceDynamic::Create(nullptr, Actor);
    Material->SetTextureParameterValue("Texture", Assets.LoadObject<UTexture2D>("/Game/T_A"));
    Sprite->SetMaterial(0, Material);

    UUserWidget* Screen = CreateWidget(World, UUserWidget::StaticClass());
    auto* Panel = Screen->ConstructWidget<UImage>();
    Panel->SetBrushFromTexture(Assets.LoadObject<UTexture2D>("/Game/T_Box"));
    // A margin of 5 cuts the 20 pixel picture into 5, 10 and 5 both ways, which makes the nine
    // parts counted below.
    Panel->SetBrushMargin(5);
    Screen->GetRootWidget()->AddChild(Panel, {FAnchors(0.f, 0.f), {100.f, 100.f}, {200.f, 60.f}, {}, 0});
    auto* Label = Screen->ConstructWidget<UTextBlock>();
    Label->SetText("Score");
    Label->SetJustification(ETextJustify::Center);
    // Same slot as the panel, but with 1 as the last number against the panel's 0, so the text is
    // drawn over the box.
    Screen->GetRootWidget()->AddChild(Label, {FAnchors(0.f, 0.f), {100.f, 100.f}, {200.f, 60.f}, {}, 1});
    Screen->AddToViewport(0);

    // Half the design size: everything of the screen is drawn at half size.
    FFrameBuilder Builder;
    const FFrameDescription& Frame = Builder.Build(World, {960, 540});
    ASSERT_EQ(Frame.Quads.size(), 1u);
    EXPECT_EQ(Frame.TextureFiles.at(Frame.Quads[0].Texture), (Content.Path() / "T_A.png").string());
    ASSERT_EQ(Frame.Widgets.size(), 10u) << "nine parts of the box, then the text";
    for (size_t Index = 0; Index < 9; ++Index)
    {
        // Widgets holds quads and texts in one list in drawing order, and std::get throws if an
        // entry is of the other kind.
        const auto& Part = std::get<FDrawQuad>(Frame.Widgets[Index]);
        EXPECT_EQ(Frame.TextureFiles.at(Part.Texture), (Content.Path() / "T_Box.png").string());
    }
    const auto& Corner = std::get<FDrawQuad>(Frame.Widgets[0]);
    EXPECT_EQ(Corner.ScreenMin, FVector2D(50.f, 50.f));
    // The slot starts at design (100, 100), so at (50, 50) here, and a corner of 5 design pixels
    // covers 2.5 on the screen.
    EXPECT_EQ(Corner.ScreenMax, FVector2D(52.5f, 52.5f)) << "a corner keeps its size in design pixels";
    EXPECT_EQ(Corner.Source.Width, 5);
    // The parts come row by row, so the fifth is the middle. The slot ends at design (300, 160);
    // less the margin that is (295, 155), and half of it (147.5, 77.5).
    const auto& Middle = std::get<FDrawQuad>(Frame.Widgets[4]);
    EXPECT_EQ(Middle.ScreenMax, FVector2D(147.5f, 77.5f));
    EXPECT_EQ(Middle.Source.Width, 10);
    const auto& Text = std::get<FDrawText>(Frame.Widgets[9]);
    // The slot's centre is design (200, 130), drawn at half that.
    EXPECT_EQ(Text.Position, FVector2D(100.f, 65.f)) << "the centre of its slot";
    EXPECT_EQ(Text.Alignment, FVector2D(0.5f, 0.5f));
}

TEST_F(FrameBuilderTest, AShakenViewMovesAndTurnsTheWholeScene)
{
    Content.Write("T_A.png", MakePngHeader(40));
    StartWorld({1920, 1080});
    SpawnSprite("left", "/Game/T_A", 0, {-200.f, 0.f, 0.f});
    SpawnSprite("right", "/Game/T_A", 0, {200.f, 0.f, 100.f});
    APlayerController* Player = World->GetFirstPlayerController();
    FFrameBuilder Builder;
    // A copy of the quads, not a reference: the later builds write over the frame they came from.
    const std::vector<FDrawQuad> Still = Builder.Build(World, {1920, 1080}).Quads;

    UHoldShake::Roll = 0.f;
    Player->ClientStartCameraShake(UHoldShake::StaticClass());
    // The shake only reaches the view when the world ticks, so building straight after starting it
    // would still show the old view.
    World->Tick(1.f / 64.f);
    const FFrameDescription& Moved = Builder.Build(World, {1920, 1080});
    ASSERT_EQ(Moved.Quads.size(), 2u);
    for (size_t Index = 0; Index < 2; ++Index)
    {
        EXPECT_EQ(Moved.Quads[Index].ScreenMin, Still[Index].ScreenMin - FVector2D(10.f, 0.f))
            << "the view moved right, so the scene moves left";
        EXPECT_EQ(Moved.Quads[Index].RotationDegrees, 0.f);
    }

    UHoldShake::Roll = 30.f;
    World->Tick(1.f / 64.f);
    // Taken after the tick and before the build, so it describes the very view the frame is built
    // with, shake included.
    const std::optional<FViewProjection> Projection = Player->GetViewProjection();
    ASSERT_TRUE(Projection);
    const FFrameDescription& Rolled = Builder.Build(World, {1920, 1080});
    // The same places the sprites were spawned at. Both have equal priority and depth, so the
    // quads keep this order.
    const FVector Centres[] = {{-200.f, 0.f, 0.f}, {200.f, 0.f, 100.f}};
    for (size_t Index = 0; Index < 2; ++Index)
    {
        const FDrawQuad& Quad = Rolled.Quads[Index];
        const FVector2D Expected = Projection->WorldToScreen(Centres[Index]);
        EXPECT_NEAR(Centre(Quad).X, Expected.X, 1e-3f);
        EXPECT_NEAR(Centre(Quad).Y, Expected.Y, 1e-3f);
        EXPECT_NEAR(Quad.ScreenMax.X - Quad.ScreenMin.X, 40.f, 1e-3f) << "the sprite keeps its size";
        EXPECT_NEAR(Quad.ScreenMax.Y - Quad.ScreenMin.Y, 40.f, 1e-3f);
        EXPECT_NEAR(std::abs(Quad.RotationDegrees), 30.f, 1e-3f) << "and turns with the view";
    }
    // The line between the two centres turns by the same angle as each sprite.
    const FVector2D Between = Centre(Rolled.Quads[1]) - Centre(Rolled.Quads[0]);
    // The abs() above lets a turn in the wrong direction pass; this check does not. Unrolled, the
    // line from the first sprite to the second goes 400 right and 100 up, about -14 degrees, and
    // the change from there must match the quads' angle in sign as well.
    const float LineDegrees = std::atan2(Between.Y, Between.X) * 180.f / 3.14159265f;
    const float StillDegrees = std::atan2(-100.f, 400.f) * 180.f / 3.14159265f;
    EXPECT_NEAR(LineDegrees - StillDegrees, Rolled.Quads[0].RotationDegrees, 1e-2f);
}

TEST_F(FrameBuilderTest, ParticlesAreDrawnWhereTheyAreInTheirColourAndSize)
{
    Content.Write("T_Spark.png", MakePngHeader(64));
    StartWorld({1920, 1080});
    auto* System = NewObject<UParticleSystem>(World);
    FParticleEmitter Glow;
    Glow.Texture = Manager->LoadObject<UTexture2D>("/Game/T_Spark");
    Glow.BurstCount = 3;
    // Equal lower and upper ends leave nothing to chance, so lifetime and size are the same for
    // all three particles.
    Glow.Lifetime = {1.f, 1.f};
    Glow.Size = {20.f, 20.f};
    Glow.EndSizeScale = 0.5f;
    Glow.StartColor = {1.f, 1.f, 1.f, 1.f};
    Glow.EndColor = {0.f, 1.f, 1.f, 0.f};
    Glow.ColorParameter = "Color";
    // A copy that differs only in having no texture. Its burst of three must add no quads, or the
    // count below would be seven.
    FParticleEmitter Untextured = Glow;
    Untextured.Texture = nullptr;
    System->Emitters = {Glow, Untextured};
    UParticleSystemComponent* Particles =
        UFXStatics::SpawnEmitterAtLocation(World, System, {100.f, 3000.f, 50.f});
    Particles->SetColorParameter("Color", {0.5f, 0.25f, 1.f, 1.f});
    // 5 against the figure's 3 puts the particles on top, although the figure at Y 4000 is nearer
    // to the camera than they are at 3000.
    Particles->SetTranslucentSortPriority(5);
    SpawnSprite("figure", "/Game/T_Spark", 3, {100.f, 4000.f, 50.f});

    FFrameBuilder Builder;
    const FFrameDescription& Born = Builder.Build(World, {1920, 1080});
    ASSERT_EQ(Born.Quads.size(), 4u) << "the figure and the three textured particles";
    // The figure is quad 0. The particles have not moved yet, so all three sit at the spawn point,
    // 10 pixels of their 20 to either side of it.
    for (size_t Index = 1; Index < 4; ++Index)
    {
        const FDrawQuad& Quad = Born.Quads[Index];
        EXPECT_EQ(Quad.ScreenMin, FVector2D(960.f + 100.f - 10.f, 540.f - 50.f - 10.f))
            << "drawn above the figure";
        EXPECT_EQ(Quad.ScreenMax - Quad.ScreenMin, FVector2D(20.f, 20.f));
        EXPECT_EQ(Quad.Tint, FLinearColor(0.5f, 0.25f, 1.f, 1.f)) << "the colour times the parameter";
        EXPECT_EQ(Born.TextureFiles.at(Quad.Texture), (Content.Path() / "T_Spark.png").string());
    }

    // 32 steps of 1/64 second make exactly half a second, half of the particles' lifetime, with no
    // rounding error in the sum.
    for (int32 Frame = 0; Frame < 32; ++Frame)
    {
        World->Tick(1.f / 64.f);
    }
    const FDrawQuad& Half = Builder.Build(World, {1920, 1080}).Quads[1];
    // The size factor goes from 1 to 0.5 over the lifetime and stands at 0.75 halfway, and 20
    // times 0.75 is 15.
    EXPECT_EQ(Half.ScreenMax - Half.ScreenMin, FVector2D(15.f, 15.f)) << "halfway to half its size";
    // Halfway between the start and end colours is (0.5, 1, 1, 0.5); times the parameter (0.5,
    // 0.25, 1, 1) that gives the tint expected here.
    EXPECT_EQ(Half.Tint, FLinearColor(0.25f, 0.25f, 1.f, 0.5f)) << "halfway to the end colour";
}

/*
 * Starts a game in a small world built from temporary content and checks what start of play does
 * to the level: placing the actors in depth, setting draw priorities, turning the camera and
 * giving the background its texture. The settings name the game data, which leads to the scene,
 * theme and flow data. UseGameData must therefore run before the game starts, and a level from
 * MakeLevel still needs FinishSpawning. The later tests call the layer and texture helpers
 * directly, without a game.
 */
#include "assets/AssetManager.h"
#include "assets/ConfigCache.h"
#include "assets/DeveloperSettings.h"
#include "core/Log.h"
#include "game/board/Tilemap.h"
#include "game/data/GameData.h"
#include "game/data/SceneHelpers.h"
#include "game/framework/Background.h"
#include "game/framework/VantorCamera.h"
#include "game/scene/Game.h"
#include "paper2d/MaterialInstanceDynamic.h"
#include "paper2d/PaperSpriteComponent.h"
#include "paper2d/PaperTileMapComponent.h"
#include "support/TempFolder.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
// Holds zero bytes, so it must be used with its length of 24. Read as a plain C string it would
// end at the first of them.
constexpr const char* Png1x1 = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x01\0\0\0\x01";

// A content folder with a root data asset, a config naming it, and a world with the level's four actors.
class GameStartTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The files are written before the asset manager is made, so it finds them in the folder
        // from the start.
        Content.Write("Textures/T_Back.png", std::string(Png1x1, 24));
        Content.Write("Data/DA_Scene.json", R"({"Class": "/Script/Vantor.SceneData"})");
        Content.Write("Data/DA_Theme.json", R"({"Class": "/Script/Vantor.ThemeData",
            "Properties": {"BackgroundTexture": "/Game/Textures/T_Back"}})");
        Content.Write("Data/DA_Flow.json", R"({"Class": "/Script/Vantor.FlowData_Match"})");
        Content.Write("Data/DA_Game.json", R"({"Class": "/Script/Vantor.GameData", "Properties": {
            "SceneData": "/Game/Data/DA_Scene", "ThemeData": "/Game/Data/DA_Theme", "FlowData": "/Game/Data/DA_Flow"}})");
        // No other asset refers to this one, so finding it loaded later shows that the whole
        // content was preloaded and not only what the game data names.
        Content.Write("Data/DA_NoScene.json", R"({"Class": "/Script/Vantor.GameData"})");
        Content.Write(
            "Data/DA_Texture.json",
            R"({"Class": "/Script/Vantor.FigureVisualTextureSingleData", "Properties": {"Texture": "/Game/Textures/T_Back"}})");
        Assets = std::make_unique<FAssetManager>(Content.Path());
        World = NewObject<UWorld>();
    }

    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the world and its actors are
        // collected while the asset manager and the config still exist.
        World->CleanupWorld();
        World->MarkPendingKill();
        CollectGarbage();
    }

    void UseGameData(const char* Path)
    {
        // Dropped first, because a plain assignment would build the new cache while the old one
        // still exists.
        Config.reset();
        Config = std::make_unique<FConfigCache>();
        // An empty Path gives a line without a value, which is the case of no game data. The
        // defaults are reloaded only after the text is parsed, as they take their values from it.
        Config->ParseText("Game", Format("[/Script/Vantor.GameDeveloperSettings]\nGameData={}\n", Path),
                          "test");
        UDeveloperSettings::ReloadAllDefaults();
    }

    // The level's actors, placed away from where start of play puts them.
    AGame* MakeLevel(bool bWithCamera)
    {
        Camera = World->SpawnActor<AVantorCamera>();
        Background = World->SpawnActor<ABackground>(ABackground::StaticClass(), FTransform(FVector(5, 5, 5)));
        Tilemap = World->SpawnActor<ATilemap>(ATilemap::StaticClass(), FTransform(FVector(-640, 6, 640)));
        FActorSpawnParameters Deferred;
        // Construction waits for FinishSpawning, so the references below are in place before it
        // runs.
        Deferred.bDeferConstruction = true;
        auto* Game =
            World->SpawnActor<AGame>(AGame::StaticClass(), FTransform(FVector(10, 20, 30)), Deferred);
        SetReference(Game, "Tilemap", Tilemap);
        SetReference(Game, "Background", Background);
        // The camera actor exists either way. Without the flag only the game's reference to it is
        // left unset, so the tests may still use Camera.
        if (bWithCamera)
        {
            SetReference(Game, "Camera", Camera);
        }
        return Game;
    }

    static void SetReference(AGame* Game, const char* Property, AActor* Actor)
    {
        // Writes to the property's storage inside the game. Property must name a member of AGame
        // that holds a weak object pointer, since the cast does not check its type.
        const FProperty* Found = AGame::StaticClass()->FindProperty(Property);
        *static_cast<TWeakObjectPtr<AActor>*>(Found->ValuePtr(Game)) = Actor;
    }

    // Members are destroyed from the last to the first, so the config and the asset manager go
    // before the folder they were used with, and the log capture goes last.
    FLogCapture Log;
    FTempFolder Content;
    std::unique_ptr<FAssetManager> Assets;
    std::unique_ptr<FConfigCache> Config;
    UWorld* World = nullptr;
    AVantorCamera* Camera = nullptr;
    ABackground* Background = nullptr;
    ATilemap* Tilemap = nullptr;
};
} // namespace

TEST_F(GameStartTest, StartOfPlayLaysTheSceneOutOnItsLayers)
{
    UseGameData("/Game/Data/DA_Game.DA_Game");
    AGame* Game = MakeLevel(true);
    Game->FinishSpawning(FTransform());
    EXPECT_EQ(Game->GetActorLocation(), FVector::ZeroVector()) << "construction snaps the root to the origin";
    World->BeginPlay();

    // Only Y changes, X and Z keep the level's values: (5, 5, 5) becomes (5, 1000, 5). Y is the
    // depth here. The camera at 7000 is turned by -90 to look toward smaller Y, so the tilemap at
    // 2000 lies before the background at 1000, and the draw priorities 1 and 0 agree with that.
    EXPECT_EQ(Background->GetActorLocation(), FVector(5, 1000, 5));
    EXPECT_EQ(Tilemap->GetActorLocation(), FVector(-640, 2000, 640));
    EXPECT_EQ(Camera->GetActorLocation().Y, 7000.f);
    EXPECT_EQ(Camera->GetActorRotation(), FRotator(0, -90, 0));
    EXPECT_EQ(Tilemap->GetTileMapComponent()->GetTranslucentSortPriority(), 1);
    EXPECT_EQ(Background->GetBackgroundSprite()->GetTranslucentSortPriority(), 0);
    auto* Material = Cast<UMaterialInstanceDynamic>(Background->GetBackgroundSprite()->GetMaterial(0));
    ASSERT_NE(Material, nullptr);
    EXPECT_EQ(Material->GetTextureParameterValue("Texture"), Assets->FindObject("/Game/Textures/T_Back"));
    EXPECT_EQ(Background->MaterialInstanceSlot(), Material) << "background and game share one instance";
    EXPECT_NE(Game->GetData(), nullptr);
    EXPECT_NE(Assets->FindObject("/Game/Data/DA_NoScene"), nullptr) << "the whole content was preloaded";
}

TEST_F(GameStartTest, EachMissingPieceStopsStartOfPlayWhereItIsNeeded)
{
    struct FCase
    {
        const char* Name;
        const char* GameData;
        bool bWithCamera;
        bool bPreloads;
        bool bLaysOut;
        bool bHasData;
    };
    // Start of play goes through the camera, the preload, the game data and the layout in this
    // order, and the flags show how far each case gets. The cases share one asset manager and
    // nothing is unloaded between them, so the case that expects no preload has to come first.
    const FCase Cases[] = {
        {"no camera", "/Game/Data/DA_Game.DA_Game", false, false, false, false},
        {"no game data", "", true, true, false, false},
        {"game data of another class", "/Game/Data/DA_Theme.DA_Theme", true, true, false, false},
        {"game data without scene data", "/Game/Data/DA_NoScene.DA_NoScene", true, true, false, true},
        {"everything", "/Game/Data/DA_Game.DA_Game", true, true, true, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UseGameData(Case.GameData);
        AGame* Game = MakeLevel(Case.bWithCamera);
        Game->FinishSpawning(FTransform());
        // Starts only this case's game. The world also holds the actors of the cases before it.
        Game->DispatchBeginPlay();
        // The scene data serves as the sign of the preload, since it is loaded even when the
        // settings name no game data.
        EXPECT_EQ(Assets->FindObject("/Game/Data/DA_Scene") != nullptr, Case.bPreloads);
        EXPECT_EQ(Background->GetActorLocation().Y == 1000.f, Case.bLaysOut);
        EXPECT_EQ(Background->GetActorLocation().Y == 5.f, !Case.bLaysOut) << "the level's placement is kept";
        EXPECT_EQ(Game->GetData() != nullptr, Case.bHasData);
        if (Case.bWithCamera)
        {
            EXPECT_EQ(Camera->GetActorRotation(), FRotator(0, -90, 0))
                << "the camera is turned in every case";
        }
    }
}

TEST_F(GameStartTest, TranslucentLayersTruncateTowardZeroAndIgnoreUnusableValues)
{
    struct FCase
    {
        const char* Value;
        int32 Expected;
    };
    // -1.5 gives -1, where rounding down would give -2. The last two values lie outside the int32
    // range, so the priority of 42 set below has to stay.
    const FCase Cases[] = {{"2.7", 2}, {"-1.5", -1}, {"6", 6}, {"1e12", 42}, {"-3e9", 42}};
    int32 Index = 0;
    for (const FCase& Case : Cases)
    {
        // Each case gets assets under names of its own, so none is answered with data loaded for
        // an earlier one.
        const std::string Name = "DA_Sort" + std::to_string(Index++);
        Content.Write(
            "Data/" + Name + "Scene.json",
            std::string(
                R"({"Class": "/Script/Vantor.SceneData", "Properties": {"TranslucentAlignment": [["Grid", )") +
                Case.Value + R"(]], "Alignment": []}})");
        Content.Write("Data/" + Name + ".json",
                      R"({"Class": "/Script/Vantor.GameData", "Properties": {"SceneData": "/Game/Data/)" +
                          Name + R"(Scene"}})");
        // Made after this case's files were written, so it starts with them in the folder. It
        // lives until the end of the case.
        FAssetManager Fresh(Content.Path());
        UseGameData(Format("/Game/Data/{}.{}", Name, Name).c_str());
        auto* Map = World->SpawnActor<ATilemap>();
        Map->GetTileMapComponent()->SetTranslucentSortPriority(42);
        // The scene data lists Grid alone, so this call sets the priority, and the one for
        // Background below finds no entry and leaves it.
        ApplyTranslucentLayer(Map->GetTileMapComponent(), ETranslucentLayer::Grid);
        EXPECT_EQ(Map->GetTileMapComponent()->GetTranslucentSortPriority(), Case.Expected) << Case.Value;
        ApplyTranslucentLayer(Map->GetTileMapComponent(), ETranslucentLayer::Background);
        EXPECT_EQ(Map->GetTileMapComponent()->GetTranslucentSortPriority(), Case.Expected)
            << "no entry: unchanged";
        const FVector Before = Map->GetActorLocation();
        ApplySceneLayer(Map, ESceneLayer::Grid);
        EXPECT_EQ(Map->GetActorLocation(), Before) << "an empty depth map changes nothing";
    }
    // Both helpers have to accept a missing target. The test passes by getting through these
    // calls.
    ApplyTranslucentLayer(nullptr, ETranslucentLayer::Grid);
    ApplySceneLayer(nullptr, ESceneLayer::Grid);
}

TEST_F(GameStartTest, SpriteTexturesGoThroughOneMaterialInstancePerSprite)
{
    UseGameData("/Game/Data/DA_Game.DA_Game");
    auto* Back = World->SpawnActor<ABackground>();
    UPaperSpriteComponent* Sprite = Back->GetBackgroundSprite();
    UMaterialInstanceDynamic* Slot = nullptr;

    // The slot is passed by reference and filled by the helper. An unset texture must not even
    // create an instance.
    SetSpriteTexture(TSoftObjectPtr<UTexture2D>(), Sprite, Slot, Back);
    EXPECT_EQ(Slot, nullptr) << "an unset texture changes nothing";
    EXPECT_EQ(Sprite->GetMaterial(0), nullptr);

    const TSoftObjectPtr<UTexture2D> Texture("/Game/Textures/T_Back");
    SetSpriteTexture(Texture, Sprite, Slot, Back);
    UMaterialInstanceDynamic* First = Slot;
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->GetOuter(), Back);
    // A path that cannot be loaded differs from an unset one: the call goes through and clears the
    // texture set before, while the instance stays.
    SetSpriteTexture(TSoftObjectPtr<UTexture2D>("/Game/Textures/Missing"), Sprite, Slot, Back);
    EXPECT_EQ(Slot, First) << "the second call reuses the instance";
    EXPECT_EQ(First->GetTextureParameterValue("Texture"), nullptr)
        << "a texture that does not load sets none";

    UMaterialInstanceDynamic* Adopted = nullptr;
    auto* Other = World->SpawnActor<ABackground>();
    // The sprite carries an instance made for Back, but the caller's slot is still empty. The
    // helper has to take the sprite's instance into the slot and not make a second one with Other
    // as its outer.
    Other->GetBackgroundSprite()->SetMaterial(0, First);
    SetSpriteTexture(Texture, Other->GetBackgroundSprite(), Adopted, Other);
    EXPECT_EQ(Adopted, First) << "a sprite that already has a dynamic instance keeps it";
}

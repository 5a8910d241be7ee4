/*
 * Checks that a figure's texture follows the accumulated combo, from asset files on disk to the
 * change event. The fixture writes one asset chain per kind, Spawn loads such a kind and puts a
 * figure on a board of one empty cell, and Combo builds a combo component and makes its registry
 * current. ChooseTexture works with the combo that is current at the time of the call, so figure
 * and combo can be created in either order. The tests of the change event need Combo first,
 * because a figure binds to the combo when it is spawned.
 */
#include "assets/AssetManager.h"
#include "core/PropertyReader.h"
#include "game/data/ComboSource.h"
#include "game/data/Figure.h"
#include "game/data/ComboComponentData.h"
#include "game/data/FigureData.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/ComponentRegistry.h"
#include "game/support/BoardFixture.h"

#include <filesystem>

namespace
{
// Explode figures whose texture follows the accumulated combo: "Default", "Medium" and "Large" textures,
// or, for the kind "NoMedium", no medium entry. The combo is the registry's, made current by Combo.
class FigureComboTest : public FBoardTest
{
protected:
    void WriteContent() override
    {
        // The three textures are copies of one image under different names, so the tests tell them
        // apart by path and not by content.
        for (const char* Name : {"Default", "Medium", "Large"})
        {
            std::filesystem::copy_file(Content.Path() / "Textures/T_Figure.png",
                                       Content.Path() / Format("Textures/T_{}.png", Name));
        }
        WriteKind("Event", R"([["Default", "/Game/Textures/T_Default"],
            ["BombPowerMedium", "/Game/Textures/T_Medium"], ["BombPowerLarge", "/Game/Textures/T_Large"]])");
        WriteKind("NoMedium", R"([["Default", "/Game/Textures/T_Default"],
            ["BombPowerLarge", "/Game/Textures/T_Large"]])");
    }

    // Writes three linked assets: the figure data names the visual data, which names the texture
    // data holding the given entries. Textures is pasted in as raw JSON, so it has to be a
    // complete array of name and path pairs.
    void WriteKind(const std::string& Name, const std::string& Textures)
    {
        Content.Write("Data/DA_Texture" + Name + ".json",
                      R"({"Class": "/Script/Vantor.FigureVisualTextureEventBasedData", "Properties": {
                          "Textures": )" +
                          Textures + "}}");
        Content.Write("Data/DA_Visual" + Name + ".json",
                      Format(R"({"Class": "/Script/Vantor.FigureVisualData",
                          "Properties": {"TextureData": "/Game/Data/DA_Texture{}"}})",
                             Name));
        Content.Write("Data/DA_Kind" + Name + ".json",
                      Format(R"({"Class": "/Script/Vantor.FigureData", "Properties": {
                          "FigureClass": "/Script/Tests.RecordingFigure", "Visual": "/Game/Data/DA_Visual{}",
                          "Behavior": "/Game/Data/DA_Bomb"}})",
                             Name));
    }

    // A combo of cap MaxCombo at Accumulated, current through a registry of its own.
    void Combo(int32 MaxCombo, int32 Accumulated)
    {
        auto* Data = NewObject<UComboComponentData>();
        // The cap is set through the property reader, as if it came from an asset, while the
        // accumulated value is written straight into the component and so sends no change event.
        FPropertyReadContext Context("combo", EPropertyTarget::Defaults, false);
        ReadProperties(Data, Data->GetClass(), FJson{{"MaxCombo", MaxCombo}}, Context);
        ComboComponent = std::make_shared<FComboComponent>(Data, Game);
        ComboComponent->AccumulatedCombo = Accumulated;
        Registry = std::make_unique<FComponentRegistry>();
        Registry->ComboComponent = ComboComponent;
        // This comes last: the assignment above has by then destroyed the registry of an earlier
        // call, and the new one is the current one on return.
        Registry->MakeCurrent();
    }

    AFigure* Spawn(const std::string& Kind)
    {
        PlaceBoard({"."});
        return Figures->SpawnFigure(Assets->LoadObject<UFigureData>("/Game/Data/DA_Kind" + Kind), {0, 0}, {});
    }

    std::shared_ptr<FComboComponent> ComboComponent;
    std::unique_ptr<FComponentRegistry> Registry;
};
} // namespace

TEST_F(FigureComboTest, TheTextureFollowsTheAccumulatedComboAgainstItsCap)
{
    struct FCase
    {
        int32 MaxCombo;
        int32 Accumulated;
        const char* Texture;
    };
    // Reaching the cap gives Large, at least half of it gives Medium and less gives Default: 2 of
    // 5 is 0.4 and stays Default, 3 of 5 is 0.6 and 2 of 4 is exactly half. A cap of zero counts
    // as reached.
    const FCase Cases[] = {
        {5, 0, "Default"}, {5, 2, "Default"}, {5, 3, "Medium"}, {5, 4, "Medium"},
        {5, 5, "Large"},   {4, 2, "Medium"},  {0, 0, "Large"},
    };
    AFigure* Figure = Spawn("Event");
    for (const FCase& Case : Cases)
    {
        Combo(Case.MaxCombo, Case.Accumulated);
        EXPECT_EQ(Figure->ChooseTexture().ToString(), Format("/Game/Textures/T_{}", Case.Texture))
            << Case.Accumulated << " of " << Case.MaxCombo;
        // Nothing was broadcast for the new combo, yet the current texture agrees with the choice
        // once ChooseTexture has run.
        EXPECT_EQ(Figure->GetCurrentTexture(), Figure->ChooseTexture());
    }
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

TEST_F(FigureComboTest, WithoutAnEntryOrACombo_TheTextureOfSomeEntryIsShown)
{
    AFigure* Figure = Spawn("NoMedium");
    Combo(4, 2);
    // 2 of 4 asks for the medium entry, which this kind lacks. Either remaining entry is a valid
    // answer, so several draws are checked against both instead of one against a fixed path.
    for (int32 Draw = 0; Draw < 8; ++Draw)
    {
        const std::string Texture = Figure->ChooseTexture().ToString();
        EXPECT_TRUE(Texture == "/Game/Textures/T_Default" || Texture == "/Game/Textures/T_Large") << Texture;
    }
    // Destroying the registry takes away the current combo source, although the fixture still
    // holds the component itself.
    Registry.reset();
    EXPECT_EQ(IComboSourceLookup::FindCurrent(), nullptr);
    EXPECT_FALSE(Figure->ChooseTexture().IsNull()) << "no combo to follow";
}

TEST_F(FigureComboTest, AChangeOfTheComboRetexturesFiguresThatAreNotBeingDestroyed)
{
    Combo(5, 0);
    AFigure* Figure = Spawn("Event");
    ASSERT_EQ(Figure->GetCurrentTexture().ToString(), "/Game/Textures/T_Default");
    // The field is set before the broadcast and changes nothing on the figure by itself; the
    // texture is exchanged in answer to the event.
    ComboComponent->AccumulatedCombo = 5;
    Figure->SetPreDestroying(true);
    ComboComponent->OnAccumulatedComboChanged.Broadcast(5, 5);
    EXPECT_EQ(Figure->GetCurrentTexture().ToString(), "/Game/Textures/T_Default")
        << "waiting for its destroy";
    // The same broadcast is repeated with just the flag cleared, so the flag alone explains the
    // different outcome.
    Figure->SetPreDestroying(false);
    ComboComponent->OnAccumulatedComboChanged.Broadcast(5, 5);
    EXPECT_EQ(Figure->GetCurrentTexture().ToString(), "/Game/Textures/T_Large");
}

TEST_F(FigureComboTest, AFigureBackFromThePoolHasOneComboBinding)
{
    Combo(5, 0);
    AFigure* Figure = Spawn("Event");
    Figure->UnbindInputEvents();
    EXPECT_FALSE(ComboComponent->OnAccumulatedComboChanged.IsBound());
    Figures->ReturnToPool(Figure);
    // Getting the same pointer back proves that the figure was reused from the pool; with a new
    // figure the checks below would say nothing about a repeated binding.
    ASSERT_EQ(Figures->SpawnFigure(Figure->GetData(), {0, 0}, {}), Figure);
    EXPECT_TRUE(ComboComponent->OnAccumulatedComboChanged.IsBound());
    Figure->UnbindInputEvents();
    EXPECT_FALSE(ComboComponent->OnAccumulatedComboChanged.IsBound()) << "no second binding was left";
}

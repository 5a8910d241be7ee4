/*
 * Selects and deselects figures and checks what this changes: the component's own state, the
 * effects recorded for the figure and the sounds played. Starting a flow plays Theme, so it leads
 * each list of sounds.
 */
#include "game/rules/SelectComponent.h"

#include "game/services/SettingsSubsystem.h"
#include "game/support/BoardFixture.h"

namespace
{
using SelectComponentTest = FBoardTest;
using FLines = std::vector<std::string>;

const FLines Board = {"RGB", "GBR"};
} // namespace

TEST_F(SelectComponentTest, SelectingAndDeselectingPlayTheEffectAndTheSoundOnceEach)
{
    StartFlow(Board);
    FSelectComponent& Select = *Flow().SelectComponent;
    AFigure* Figure = FigureAt({1, 0});
    Select.Select(Figure);
    EXPECT_EQ(Select.SelectedFigure.Get(), Figure);
    Select.Deselect();
    EXPECT_FALSE(Select.HasSelection());
    Select.Deselect();
    EXPECT_EQ(EffectsOf(Figure), (FLines{"select", "deselect"})) << "a second Deselect does nothing";
    EXPECT_EQ(Sounds(), (FLines{"Theme", "SelectSound", "DeselectSound"}));
}

TEST_F(SelectComponentTest, WithoutALiveSelectionDeselectPlaysNothing)
{
    StartFlow(Board);
    FSelectComponent& Select = *Flow().SelectComponent;
    Select.Deselect();
    AFigure* Figure = FigureAt({0, 1});
    Select.Select(Figure);
    // The figure goes without a Deselect, and the selection has to end by itself. The Deselect
    // that follows finds none and adds neither an effect nor a sound.
    Figure->Destroy();
    EXPECT_FALSE(Select.HasSelection()) << "a selection whose actor has gone counts as none";
    Select.Deselect();
    EXPECT_EQ(EffectsOf(Figure), (FLines{"select"}));
    EXPECT_EQ(Sounds(), (FLines{"Theme", "SelectSound"}));
}

TEST_F(SelectComponentTest, WithSoundOffTheSelectionAndItsEffectsStillChange)
{
    // Switched off before the flow starts. The list below still holds Theme, so the setting keeps
    // back the two selection sounds but not that one.
    GetSettingsSubsystem(Game)->SetSoundEnabled(false);
    StartFlow(Board);
    FSelectComponent& Select = *Flow().SelectComponent;
    AFigure* Figure = FigureAt({2, 0});
    Select.Select(Figure);
    EXPECT_TRUE(Select.HasSelection());
    Select.Deselect();
    EXPECT_EQ(EffectsOf(Figure), (FLines{"select", "deselect"}));
    EXPECT_EQ(Sounds(), (FLines{"Theme"}));
}

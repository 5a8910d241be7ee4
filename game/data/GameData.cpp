/*
 * Registers the references and settings of the root asset, and checks the level's quests once it
 * has loaded. The check needs both the flow and the figure set, and the root is where the two
 * meet. It changes no field of the root and returns nothing, so loading goes on whatever it finds.
 */
#include "game/data/GameData.h"

#include "game/data/AudioData.h"
#include "game/data/FigureSetData.h"
#include "game/data/FlowData_Match.h"
#include "game/data/GridData.h"
#include "game/data/InputData.h"
#include "game/data/QuestSetCheck.h"
#include "game/data/SceneData.h"
#include "game/data/ThemeData.h"
#include "game/data/UISystemData.h"

IMPLEMENT_CLASS(UGameData, "/Script/Vantor.GameData")
void UGameData::DescribeClass(TClassBuilder<UGameData>& Class)
{
    Class.Property<&UGameData::FlowData>("FlowData", CPF_Edit);
    Class.Property<&UGameData::FigureSetData>("FigureSetData", CPF_Edit);
    Class.Property<&UGameData::GridData>("GridData", CPF_Edit);
    Class.Property<&UGameData::SceneData>("SceneData", CPF_Edit);
    Class.Property<&UGameData::InputData>("InputData", CPF_Edit);
    Class.Property<&UGameData::ThemeData>("ThemeData", CPF_Edit);
    Class.Property<&UGameData::UIData>("UIData", CPF_Edit);
    Class.Property<&UGameData::AudioData>("AudioData", CPF_Edit);
    Class.Property<&UGameData::SaveGameName>("SaveGameName", CPF_Edit);
    Class.Property<&UGameData::bUseSpecificRandomSeed>("bUseSpecificRandomSeed", CPF_Edit);
    Class.Property<&UGameData::RandomSeed>("RandomSeed", CPF_Edit);
}

void UGameData::PostLoad()
{
    // The quest set belongs to the match flow. Cast gives null for an unset flow as well as for
    // one of another kind, so both skip the check.
    const auto* Flow = Cast<UFlowData_Match>(FlowData);
    if (Flow != nullptr && Flow->GetQuestSet() != nullptr)
    {
        // The quest set was tested above and goes by reference; the figure set goes by pointer and
        // may still be null.
        WarnAboutQuestSetThatCannotComplete(*Flow->GetQuestSet(), FigureSetData);
    }
}

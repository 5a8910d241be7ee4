/*
 * Registers the thirteen references that make up a match flow, each under the name content uses
 * for it. Nothing is loaded or checked here.
 */
#include "game/data/FlowData_Match.h"

#include "game/data/BoosterComponentData.h"
#include "game/data/ComboComponentData.h"
#include "game/data/DestroyComponentData.h"
#include "game/data/ExplosionComponentData.h"
#include "game/data/FigureFallingComponentData.h"
#include "game/data/FlowTimerComponentData.h"
#include "game/data/GameOverComponentData.h"
#include "game/data/InputReactComponentData.h"
#include "game/data/MatchComponentData.h"
#include "game/data/QuestSetData.h"
#include "game/data/ScoreComponentData.h"
#include "game/data/SelectComponentData.h"
#include "game/data/SwapComponentData.h"

// Registered without the abstract flag of its base, so content can make assets of this kind.
IMPLEMENT_CLASS(UFlowData_Match, "/Script/Vantor.FlowData_Match")
void UFlowData_Match::DescribeClass(TClassBuilder<UFlowData_Match>& Class)
{
    // The string is the name by which content knows the property, so a field can be renamed as
    // long as its string stays the same.
    Class.Property<&UFlowData_Match::MatchData>("MatchData", CPF_Edit);
    // UGameData::PostLoad also reads this reference: it checks the quests against the figure set,
    // and skips the check when the reference is null.
    Class.Property<&UFlowData_Match::QuestSet>("QuestSet", CPF_Edit);
    Class.Property<&UFlowData_Match::SwapData>("SwapData", CPF_Edit);
    Class.Property<&UFlowData_Match::DestroyData>("DestroyData", CPF_Edit);
    Class.Property<&UFlowData_Match::SelectSystemData>("SelectSystemData", CPF_Edit);
    Class.Property<&UFlowData_Match::FallingData>("FallingData", CPF_Edit);
    Class.Property<&UFlowData_Match::ComboData>("ComboData", CPF_Edit);
    Class.Property<&UFlowData_Match::ScoreData>("ScoreData", CPF_Edit);
    Class.Property<&UFlowData_Match::FlowTimerData>("FlowTimerData", CPF_Edit);
    Class.Property<&UFlowData_Match::BoosterData>("BoosterData", CPF_Edit);
    Class.Property<&UFlowData_Match::GameOverData>("GameOverData", CPF_Edit);
    Class.Property<&UFlowData_Match::ExplosionData>("ExplosionData", CPF_Edit);
    Class.Property<&UFlowData_Match::InputSystemData>("InputSystemData", CPF_Edit);
}

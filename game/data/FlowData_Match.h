/*
 * Gathers the rule data of a match as pointers to other assets, each private and read through a
 * const accessor. A pointer that content leaves unset stays null and its rule is absent, so a
 * caller has to test the result before using it. The base UFlowData adds no accessors, so code
 * that holds one must cast it to this class to reach the rules.
 */
#pragma once

#include "game/data/FlowData.h"

// Forward declarations are enough while the accessors only pass pointers on; code that reads a
// rule's values includes the header of that rule.
class UMatchComponentData;
class UQuestSetData;
class USwapComponentData;
class UDestroyComponentData;
class USelectComponentData;
class UFigureFallingComponentData;
class UComboComponentData;
class UScoreComponentData;
class UFlowTimerComponentData;
class UBoosterComponentData;
class UGameOverComponentData;
class UExplosionComponentData;
class UInputReactComponentData;

// The match flow: one rule component for each of these assets that is set.
class UFlowData_Match : public UFlowData
{
    DECLARE_CLASS(UFlowData_Match, UFlowData)
public:
    // The const covers only the reference held here: the asset comes back as a non-const pointer.
    UMatchComponentData* GetMatchData() const { return MatchData; }
    UQuestSetData* GetQuestSet() const { return QuestSet; }
    USwapComponentData* GetSwapData() const { return SwapData; }
    UDestroyComponentData* GetDestroyData() const { return DestroyData; }
    USelectComponentData* GetSelectSystemData() const { return SelectSystemData; }
    UFigureFallingComponentData* GetFallingData() const { return FallingData; }
    UComboComponentData* GetComboData() const { return ComboData; }
    UScoreComponentData* GetScoreData() const { return ScoreData; }
    UFlowTimerComponentData* GetFlowTimerData() const { return FlowTimerData; }
    UBoosterComponentData* GetBoosterData() const { return BoosterData; }
    UGameOverComponentData* GetGameOverData() const { return GameOverData; }
    UExplosionComponentData* GetExplosionData() const { return ExplosionData; }
    UInputReactComponentData* GetInputSystemData() const { return InputSystemData; }

private:
    UMatchComponentData* MatchData = nullptr;
    UQuestSetData* QuestSet = nullptr;
    USwapComponentData* SwapData = nullptr;
    UDestroyComponentData* DestroyData = nullptr;
    // The property name differs from the type name, USelectComponentData; content knows it by the
    // name of the field.
    USelectComponentData* SelectSystemData = nullptr;
    UFigureFallingComponentData* FallingData = nullptr;
    UComboComponentData* ComboData = nullptr;
    UScoreComponentData* ScoreData = nullptr;
    UFlowTimerComponentData* FlowTimerData = nullptr;
    UBoosterComponentData* BoosterData = nullptr;
    UGameOverComponentData* GameOverData = nullptr;
    UExplosionComponentData* ExplosionData = nullptr;
    UInputReactComponentData* InputSystemData = nullptr;
};

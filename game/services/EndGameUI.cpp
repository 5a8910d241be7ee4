/*
 * Hands the match result to a widget's IEndGameUI side and drops it silently when the lookup finds
 * none.
 */
#include "game/services/EndGameUI.h"

#include "game/services/WidgetInterface.h"

bool UEndGameUI::Implements(const UObject* Widget)
{
    return ImplementsWidgetInterface<IEndGameUI>(Widget);
}

void UEndGameUI::Execute_FinishGame(UObject* Widget, int32 ScoreResult, int32 CurrentScore)
{
    if (auto* Native = GetWidgetInterface<IEndGameUI>(Widget))
    {
        Native->FinishGame(ScoreResult, CurrentScore);
    }
}

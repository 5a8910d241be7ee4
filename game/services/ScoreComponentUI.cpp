/*
 * Delivers score events to widgets held as UObject pointers. Each Execute function looks up the
 * IScoreComponentUI side and forwards its arguments as they came; nothing is stored, compared or
 * added up here. A widget without that side misses the event without a message.
 */
#include "game/services/ScoreComponentUI.h"

#include "game/services/WidgetInterface.h"

bool UScoreComponentUI::Implements(const UObject* Widget)
{
    return ImplementsWidgetInterface<IScoreComponentUI>(Widget);
}

void UScoreComponentUI::Execute_InitScore(UObject* Widget, int32 Score)
{
    if (auto* Native = GetWidgetInterface<IScoreComponentUI>(Widget))
    {
        Native->InitScore(Score);
    }
}

void UScoreComponentUI::Execute_InitScoreTargetResults(UObject* Widget, int32 Gold, int32 Silver,
                                                       int32 Bronze)
{
    if (auto* Native = GetWidgetInterface<IScoreComponentUI>(Widget))
    {
        Native->InitScoreTargetResults(Gold, Silver, Bronze);
    }
}

void UScoreComponentUI::Execute_SetScore(UObject* Widget, int32 Score, int32 Delta,
                                         const FVector2D& ScreenPosition, EScoreChangeContext Context)
{
    if (auto* Native = GetWidgetInterface<IScoreComponentUI>(Widget))
    {
        // Score and Delta are both passed on, and nothing here checks that they agree; the widget
        // gets the caller's numbers.
        Native->SetScore(Score, Delta, ScreenPosition, Context);
    }
}

void UScoreComponentUI::Execute_SetScoreBestResult(UObject* Widget, int32 Score)
{
    if (auto* Native = GetWidgetInterface<IScoreComponentUI>(Widget))
    {
        Native->SetScoreBestResult(Score);
    }
}

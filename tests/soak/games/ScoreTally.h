#pragma once

#include "game/services/ScoreComponentUI.h"
#include "ui/UserWidget.h"

class UWorld;

// Hears the score as the score widget does and adds up the points of every change it is sent, so that the
// soak can tell the score from the sum of the points broadcast.
class UScoreTally : public UUserWidget, public IScoreComponentUI
{
    DECLARE_CLASS(UScoreTally, UUserWidget)
public:
    // A tally registered with the user-interface service of World, before any points of its level.
    static UScoreTally* Listen(UWorld& World);

    void SetScore(int32 Score, int32 Delta, const FVector2D& ScreenPosition,
                  EScoreChangeContext Context) override;

    int64 GetSum() const { return Sum; }

private:
    int64 Sum = 0;
};

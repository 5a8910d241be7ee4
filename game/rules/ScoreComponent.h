#pragma once

#include "core/CoreTypes.h"
#include "core/MathTypes.h"
#include "core/ScopedDelegateHandle.h"
#include "core/WeakObjectPtr.h"
#include "game/data/ScoreChangeContext.h"
#include "game/rules/FlowComponent.h"

#include <optional>
#include <vector>

class AActor;
class UUserWidget;
class AFigure;
class UScoreComponentData;

// The points of a level and the best score ever, kept in the save slot; both shown on the score widgets
// with the place where the points were earned. The final score gives the medal.
class FScoreComponent final : public FFlowComponent
{
public:
    FScoreComponent(UScoreComponentData* InData, AActor* InOwner);
    ~FScoreComponent() override;

    // Loads the best score, listens to the matches and shows the first values.
    void Start() override;

    void OnMatch(const std::vector<AFigure*>& Figures, int32 Combo);
    // The one path by which the score changes; below 1 point nothing happens. Without a position the
    // widgets are told (0, 0).
    void AddScore(int32 Points, EScoreChangeContext Context, std::optional<FVector2D> ScreenPosition = {});
    void AddExplosionScore(AFigure* Figure, const std::vector<AFigure*>& Figures);
    void AddFullExplosionScore(AFigure* Figure, const std::vector<AFigure*>& Figures);
    // Points for every figure a booster destroyed, shown where the first of them stands.
    void AddBoosterScore(const std::vector<AFigure*>& Figures);
    // 1 gold, 2 silver, 3 bronze, 0 none.
    int32 GetScoreResult() const;

    TWeakObjectPtr<UScoreComponentData> Data;
    TWeakObjectPtr<AActor> Owner;
    int32 CurrentScore = 0;
    int32 BestScore = 0;

private:
    // The match listener, which ends with this component.
    FScopedDelegateHandle MatchedHandle;
    // Kept between the scores, so that showing one allocates nothing.
    std::vector<UUserWidget*> Widgets;
};

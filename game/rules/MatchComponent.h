#pragma once

#include "core/CoreTypes.h"
#include "core/MulticastDelegate.h"
#include "core/WeakObjectPtr.h"
#include "game/board/FigureGrid.h"
#include "game/rules/FigureCellIndex.h"
#include "game/rules/FlowComponent.h"

#include <memory>
#include <vector>

class AActor;
class AFigure;
class FComboComponent;
class UMatchComponentData;

// The matched figures of one check, and the current combo after its combo step.
using FMatchedEvent = TMulticastDelegate<const std::vector<AFigure*>&, int32>;

// Finds the runs through the figures that finished a swap or landed this frame, keeps the matched figures
// for the destroy step, plays the match's sound, shake and rumble, advances the combo and announces the
// match.
class FMatchComponent final : public FFlowComponent
{
public:
    FMatchComponent(UMatchComponentData* InData, AActor* InOwner);
    ~FMatchComponent() override;

    void Init() override;

    void CheckMatches(const std::vector<AFigure*>& Candidates);
    // The figures of the runs of at least RunLength through Figure in Cells, which may be a copy of the
    // figure grid's map in which a swap is simulated: left, right, Figure, up, down, nearest first.
    static std::vector<AFigure*> FindMatchLine(AFigure* Figure, int32 RunLength, const FFigureMap& Cells);

    TWeakObjectPtr<AActor> Owner;
    TWeakObjectPtr<UMatchComponentData> Data;
    FMatchedEvent OnMatched;
    std::weak_ptr<FComboComponent> ComboComponent;
    // The figures matched by the last check.
    std::vector<AFigure*> MatchedFigures;

private:
    // The sound, shake and rumble of the kind of match: a combo going on, more figures than a run needs,
    // or a simple run.
    void PlayMatchFeedback(const UMatchComponentData& Settings, int32 ComboBefore) const;

    // Built for one check; its array is kept, so that checks allocate nothing for it.
    FFigureCellIndex CellIndex;
};

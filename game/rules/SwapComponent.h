#pragma once

#include "core/CoreTypes.h"
#include "core/MathTypes.h"
#include "core/WeakObjectPtr.h"
#include "game/rules/FigureRef.h"
#include "game/rules/FlowComponent.h"

#include <optional>
#include <vector>

class AActor;
class AFigure;
class USwapComponentData;

// A running swap: First is the figure the player moved, Second the neighbour it changes places with. Each
// carries its life: a cascade may destroy one while they swap, and the pool may hand it out again.
struct FSwapRecord
{
    FFigureRef First;
    FFigureRef Second;
    float Timer = 0.f;
    float TotalTime = 0.f;
    bool operator==(const FSwapRecord&) const = default;
};

// A refused swap whose fail effect plays; Partner is the figure in the aimed cell, when there is one.
struct FSwapFailRecord
{
    AFigure* Figure = nullptr;
    std::optional<AFigure*> Partner;
    float Timer = 0.f;
    float TotalTime = 0.f;
    bool operator==(const FSwapFailRecord&) const = default;
};

// Exchanges two neighbouring figures when the exchange makes a run: the swap plays for SwapTime, then the
// two change cells and places and are tested for matches in that frame. A refused swap plays its fail
// effect toward where the player aimed.
class FSwapComponent final : public FFlowComponent
{
public:
    FSwapComponent(USwapComponentData* InData, AActor* InOwner);
    ~FSwapComponent() override;

    // A swap or a refused swap is playing.
    bool IsSwapping() const;
    // Exchanging the two would make a run of RunLength; the board itself is not changed.
    bool CanSwap(AFigure* First, AFigure* Second, int32 RunLength) const;
    // Exchanging Figure with one of its four neighbours would make a run.
    bool HasPossibleMove(AFigure* Figure, int32 RunLength) const;
    void StartSwap(AFigure* First, AFigure* Second);
    void SwapFail(AFigure* Figure, const FVector& TargetLocation, std::optional<AFigure*> Partner);
    // The swap's time is over: the two exchange cells and places, while both are still swapping on the
    // board and neither falls; otherwise the swap only ends, and nothing moves.
    void FinishSwap(const FSwapRecord& Record);

    TWeakObjectPtr<USwapComponentData> Data;
    TWeakObjectPtr<AActor> Owner;
    std::vector<FSwapRecord> SwapQueue;
    std::vector<FSwapFailRecord> FailedSwapQueue;
    // Where the ticker copies the due records of each queue (see TickDelayed).
    std::vector<FSwapRecord> DueSwaps;
    std::vector<FSwapFailRecord> DueFailedSwaps;
    // The figures of the swaps that finished this frame, first then second: the first match candidates.
    std::vector<AFigure*> SwappedFigures;

private:
    float GetSwapTime() const;
};

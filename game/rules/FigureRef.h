#pragma once

#include "core/CoreTypes.h"
#include "game/data/Figure.h"

// A figure as a rule named it: the actor and its life then. The pool hands actors out again, so a rule
// that waits (a delayed destroy, a destroy record) tells the figure it meant from the one the same actor
// shows after its reuse.
struct FFigureRef
{
    FFigureRef() = default;
    explicit FFigureRef(AFigure* InFigure)
        : Figure(InFigure), LifeSerial(InFigure != nullptr ? InFigure->GetLifeSerial() : 0)
    {
    }

    // Still the figure that was named: alive, and not pooled since.
    bool IsCurrent() const { return IsValid(Figure) && Figure->GetLifeSerial() == LifeSerial; }
    bool operator==(const FFigureRef&) const = default;

    AFigure* Figure = nullptr;
    uint32 LifeSerial = 0;
};

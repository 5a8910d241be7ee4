#pragma once

#include "core/MathTypes.h"

#include <vector>

class AActor;
class AFigure;
class FFigureGrid;
class UObject;

// The figures on the board under a pointer: the press and hover of the input reaction and the hammer
// all ask it. Its lists are kept between calls, so that asking every frame allocates nothing.
class FFiguresUnderPointer
{
public:
    // The figures of Board, in the world's order, whose screen rectangle strictly contains Pointer: a
    // pointer on the line between two figures is over neither. Pooled figures are hidden, not gone, and
    // are left out. The list stays valid until the next call.
    const std::vector<AFigure*>& Find(const UObject* WorldContext, const FFigureGrid& Board,
                                      const FVector2D& Pointer);

private:
    std::vector<AActor*> WorldFigures;
    std::vector<AFigure*> Found;
};

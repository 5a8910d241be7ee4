#pragma once

#include "world/Actor.h"

// The actor of one figure on the board. Content derives the figure classes that animate it.
class AFigure : public AActor
{
    DECLARE_CLASS(AFigure, AActor)
};

#pragma once

#include "game/data/Figure.h"

// The figure class of the game's content: it gives the figure's effect events their look.
class ABP_Figure : public AFigure
{
    DECLARE_CLASS(ABP_Figure, AFigure)
};

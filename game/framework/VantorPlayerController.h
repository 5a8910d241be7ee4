#pragma once

#include "world/PlayerController.h"

// The one player of the game.
class AVantorPlayerController : public APlayerController
{
    DECLARE_CLASS(AVantorPlayerController, APlayerController)
};

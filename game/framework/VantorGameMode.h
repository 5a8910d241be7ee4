#pragma once

#include "world/GameModeBase.h"

// The game's rules of play for a level: it logs the player in as an AVantorPlayerController.
class AVantorGameMode : public AGameModeBase
{
    DECLARE_CLASS(AVantorGameMode, AGameModeBase)
public:
    AVantorGameMode();
};

#pragma once

#include "world/GameModeBase.h"

// The game's rules of play for a level: no rules of its own, and it never ticks. It logs the player in
// as an AVantorPlayerController (content may name another class).
class AVantorGameMode : public AGameModeBase
{
    DECLARE_CLASS(AVantorGameMode, AGameModeBase)
public:
    AVantorGameMode();
};

#pragma once

#include "world/GameInstance.h"

// The game's game instance: it lives for the whole session and holds the game's services.
class UVantorGameInstance : public UGameInstance
{
    DECLARE_CLASS(UVantorGameInstance, UGameInstance)
};

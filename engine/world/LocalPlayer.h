#pragma once

#include "core/Class.h"

class UGameViewportClient;

// The person at the machine, as the player controller that serves them sees it.
class ULocalPlayer : public UObject
{
    DECLARE_CLASS(ULocalPlayer, UObject)

public:
    // The viewport the player sees the game in: the game viewport client of the game instance of the
    // player's world. Null when any of them is missing.
    UGameViewportClient* GetViewportClient() const;
};

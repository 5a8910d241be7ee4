#pragma once

#include "world/Subsystem.h"

class UGameInstance;

// A subsystem of the game instance: one per game, alive across levels.
class UGameInstanceSubsystem : public USubsystem
{
    DECLARE_CLASS(UGameInstanceSubsystem, USubsystem)

public:
    UGameInstance* GetGameInstance() const;
};

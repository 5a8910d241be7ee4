#pragma once

#include "world/Subsystem.h"

// A subsystem of one world, made when the world initialises its subsystems and ended with it.
class UWorldSubsystem : public USubsystem
{
    DECLARE_CLASS(UWorldSubsystem, USubsystem)
};

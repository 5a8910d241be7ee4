#pragma once

#include <SDL.h>

#include <string>

// The engine's names of the keys, buttons and axes the game reads; empty for those it does not read.
std::string SdlKeyName(SDL_Keycode Key);
std::string SdlControllerButtonName(Uint8 Button);
std::string SdlControllerAxisName(Uint8 Axis);
// An axis's position from -1 to 1; the sticks' Y is turned so that up is positive.
float SdlControllerAxisValue(Uint8 Axis, Sint16 Value);

/*
 * Translates SDL's key, button and axis codes into the engine's names through fixed tables, where
 * an empty name makes AddInputEvent drop the event, and scales axis values.
 */
#include "sdl/SdlInput.h"

#include <algorithm>

std::string SdlKeyName(SDL_Keycode Key)
{
    // SDL's letter codes run without gaps from a to z, so SDLK_c, two past SDLK_a, gives "C".
    if (Key >= SDLK_a && Key <= SDLK_z)
    {
        return std::string(1, static_cast<char>('A' + (Key - SDLK_a)));
    }
    switch (Key)
    {
    case SDLK_ESCAPE:
        return "Escape";
    case SDLK_AC_BACK:
        return "Android_Back";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "Enter";
    case SDLK_BACKSPACE:
        return "BackSpace";
    case SDLK_BACKQUOTE:
        return "Tilde";
    default:
        return {};
    }
}

std::string SdlControllerButtonName(Uint8 Button)
{
    switch (Button)
    {
    case SDL_CONTROLLER_BUTTON_A:
        return "Gamepad_FaceButton_Bottom";
    case SDL_CONTROLLER_BUTTON_B:
        return "Gamepad_FaceButton_Right";
    case SDL_CONTROLLER_BUTTON_X:
        return "Gamepad_FaceButton_Left";
    case SDL_CONTROLLER_BUTTON_Y:
        return "Gamepad_FaceButton_Top";
    default:
        return {};
    }
}

std::string SdlControllerAxisName(Uint8 Axis)
{
    switch (Axis)
    {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return "Gamepad_LeftX";
    case SDL_CONTROLLER_AXIS_LEFTY:
        return "Gamepad_LeftY";
    default:
        return {};
    }
}

float SdlControllerAxisValue(Uint8 Axis, Sint16 Value)
{
    // -32768 would be a hair beyond -1.
    const float Position = std::max(static_cast<float>(Value) / 32767.f, -1.f);
    // SDL counts Y downwards: a stick pulled fully down reads 32767 and becomes -1, and one pushed
    // fully up reads -32768, is held at -1 and becomes 1.
    return Axis == SDL_CONTROLLER_AXIS_LEFTY || Axis == SDL_CONTROLLER_AXIS_RIGHTY ? -Position : Position;
}

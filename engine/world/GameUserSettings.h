#pragma once

#include "core/Class.h"

// The player's own settings that the game reads: the screen resolution. It follows the game's viewport
// (UGameViewportClient::SetViewportSize), so it is the size the window opened at, which the player left it
// at, and then every size they give it. Before any viewport it is the resolution the game is designed for.
class UGameUserSettings : public UObject
{
    DECLARE_CLASS(UGameUserSettings, UObject)
public:
    static UGameUserSettings* GetGameUserSettings();

    FIntPoint GetScreenResolution() const { return ScreenResolution; }
    void SetScreenResolution(FIntPoint Resolution) { ScreenResolution = Resolution; }

private:
    FIntPoint ScreenResolution{1920, 1080};
};

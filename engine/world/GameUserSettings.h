#pragma once

#include "core/Class.h"

// The player's own settings that the game reads: the screen resolution they chose. Until a settings
// screen sets it, it is the resolution the game is designed for.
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

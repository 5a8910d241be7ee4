#pragma once

class UGameData;
class USoundThemeData;

// The root data asset named by the project setting UGameDeveloperSettings.GameData, or null when the key is
// unset, the asset is missing or it is not a UGameData. Keeps no state of its own: the setting's soft
// reference remembers the asset once it is loaded, so repeated calls are cheap. Game thread only.
UGameData* GetGameData();

// The named sounds of the current theme, or null when the root asset, its theme or the theme's sounds are
// missing.
USoundThemeData* GetSoundThemeData();

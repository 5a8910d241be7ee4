/*
 * Maps both sound file extensions to the same loader, which picks the parser itself.
 */
#include "audio/AudioAssets.h"

#include "assets/AssetManager.h"
#include "audio/SoundWave.h"

void RegisterAudioAssetLoaders(FAssetManager& Assets)
{
    Assets.RegisterLoader(".wav", &USoundWave::Load);
    Assets.RegisterLoader(".ogg", &USoundWave::Load);
}

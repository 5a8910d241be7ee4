#pragma once

class FAssetManager;

// Teaches the asset manager the sound files: .wav and .ogg become sound waves.
void RegisterAudioAssetLoaders(FAssetManager& Assets);

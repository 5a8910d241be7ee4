#pragma once

class IPlatformBackend;

// The engine's sound output: while one is alive, every world that starts gets an audio device that plays
// through it. The engine loop makes one for its backend; without one the engine runs without audio and
// sounds are neither played nor tracked.
class FAudioDeviceManager
{
public:
    // Becomes the current manager until destroyed. One is alive at a time.
    explicit FAudioDeviceManager(IPlatformBackend& Output);
    ~FAudioDeviceManager();
    FAudioDeviceManager(const FAudioDeviceManager&) = delete;
    FAudioDeviceManager& operator=(const FAudioDeviceManager&) = delete;

    // Null when the engine runs without audio.
    static FAudioDeviceManager* Get();

    IPlatformBackend& GetOutput() const { return Output; }

private:
    IPlatformBackend& Output;
};

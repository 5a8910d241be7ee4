#pragma once

#include "core/CurrentInstance.h"

class IPlatformBackend;

// The engine's sound output: while one is current, every world that starts gets an audio device that plays
// through it. The engine loop makes one for its backend; without one the engine runs without audio and
// sounds are neither played nor tracked.
class FAudioDeviceManager : public TCurrentInstance<FAudioDeviceManager>
{
public:
    explicit FAudioDeviceManager(IPlatformBackend& InOutput) : Output(InOutput) {}

    IPlatformBackend& GetOutput() const { return Output; }

private:
    IPlatformBackend& Output;
};

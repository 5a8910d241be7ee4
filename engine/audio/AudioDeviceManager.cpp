/*
 * Remembers the manager constructed last; destroying an older one leaves the newer one current.
 */
#include "audio/AudioDeviceManager.h"

namespace
{
FAudioDeviceManager* Current = nullptr;
}

FAudioDeviceManager::FAudioDeviceManager(IPlatformBackend& InOutput) : Output(InOutput)
{
    Current = this;
}

FAudioDeviceManager::~FAudioDeviceManager()
{
    if (Current == this)
    {
        Current = nullptr;
    }
}

FAudioDeviceManager* FAudioDeviceManager::Get()
{
    return Current;
}

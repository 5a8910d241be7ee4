#pragma once

#include "world/TickableGameObject.h"
#include "world/WorldSubsystem.h"

#include <memory>

class FAudioDevice;

// Gives each world its audio device while the engine has audio, and ticks it every frame, paused or not.
class UAudioDeviceSubsystem : public UWorldSubsystem, public FTickableGameObject
{
    DECLARE_CLASS(UAudioDeviceSubsystem, UWorldSubsystem)
public:
    UAudioDeviceSubsystem();
    ~UAudioDeviceSubsystem() override;

    void Initialize(FSubsystemCollectionBase& Collection) override;
    void Deinitialize() override;

    void Tick(float DeltaTime) override;
    bool IsTickable() const override { return Device != nullptr; }
    bool IsTickableWhenPaused() const override { return true; }
    UWorld* GetTickableGameObjectWorld() const override;

    // The audio device of World; null without a world or while the engine runs without audio.
    static FAudioDevice* GetAudioDevice(const UWorld* World);

private:
    std::unique_ptr<FAudioDevice> Device;
};

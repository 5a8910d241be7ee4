/*
 * Ties one audio device to the life of its world. Initialize looks for a current manager once, so
 * a manager made later gives this world no device; Deinitialize destroys the device, which stops
 * its sounds.
 */
#include "audio/AudioDeviceSubsystem.h"

#include "audio/AudioDevice.h"
#include "audio/AudioDeviceManager.h"
#include "world/World.h"

IMPLEMENT_CLASS(UAudioDeviceSubsystem, "/Script/Engine.AudioDeviceSubsystem")
void UAudioDeviceSubsystem::DescribeClass(TClassBuilder<UAudioDeviceSubsystem>&) {}

UAudioDeviceSubsystem::UAudioDeviceSubsystem() = default;
// Defined here because destroying the unique_ptr needs the complete FAudioDevice type.
UAudioDeviceSubsystem::~UAudioDeviceSubsystem() = default;

void UAudioDeviceSubsystem::Initialize(FSubsystemCollectionBase&)
{
    if (FAudioDeviceManager* Manager = FAudioDeviceManager::Get())
    {
        Device = std::make_unique<FAudioDevice>(Manager->GetOutput());
    }
}

void UAudioDeviceSubsystem::Deinitialize()
{
    Device.reset();
}

void UAudioDeviceSubsystem::Tick(float DeltaTime)
{
    if (const UWorld* World = GetWorld())
    {
        // Device is not checked: this relies on IsTickable, which is false without one.
        Device->Update(DeltaTime, World->IsPaused());
    }
}

UWorld* UAudioDeviceSubsystem::GetTickableGameObjectWorld() const
{
    return GetWorld();
}

FAudioDevice* UAudioDeviceSubsystem::GetAudioDevice(const UWorld* World)
{
    const UAudioDeviceSubsystem* Subsystem =
        World != nullptr ? World->GetSubsystem<UAudioDeviceSubsystem>() : nullptr;
    return Subsystem != nullptr ? Subsystem->Device.get() : nullptr;
}

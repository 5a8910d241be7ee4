#include "backend/HeadlessBackend.h"

FHeadlessBackend::FHeadlessBackend(float InFixedStep, FIntPoint InViewportSize)
    : FixedStep(InFixedStep), ViewportSize(InViewportSize)
{
}

void FHeadlessBackend::PollEvents(std::vector<FPlatformEvent>& Events)
{
    Events.insert(Events.end(), Queued.begin(), Queued.end());
    Queued.clear();
}

FSoundHandle FHeadlessBackend::PlaySound(const std::filesystem::path& File, float Volume, bool bLooping)
{
    const auto Handle = static_cast<FSoundHandle>(Sounds.size() + 1);
    Sounds.push_back({Handle, File, Volume, bLooping, false, false});
    return Handle;
}

FRecordedSound* FHeadlessBackend::FindSound(FSoundHandle Sound)
{
    return Sound >= 1 && Sound <= Sounds.size() ? &Sounds[Sound - 1] : nullptr;
}

void FHeadlessBackend::StopSound(FSoundHandle Sound)
{
    FinishSound(Sound);
}

void FHeadlessBackend::FinishSound(FSoundHandle Sound)
{
    if (FRecordedSound* Recorded = FindSound(Sound))
    {
        Recorded->bFinished = true;
    }
}

void FHeadlessBackend::SetSoundPaused(FSoundHandle Sound, bool bPaused)
{
    if (FRecordedSound* Recorded = FindSound(Sound); Recorded != nullptr && !Recorded->bFinished)
    {
        Recorded->bPaused = bPaused;
    }
}

bool FHeadlessBackend::IsSoundFinished(FSoundHandle Sound) const
{
    return Sound < 1 || Sound > Sounds.size() || Sounds[Sound - 1].bFinished;
}

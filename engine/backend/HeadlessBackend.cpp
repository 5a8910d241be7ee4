/*
 * Stands in for a platform without any device: input comes from lists filled beforehand, and
 * sounds and rumbles are only written down. PollEvents merges events scheduled for a numbered poll
 * with those queued for the next one, and its own call count is the clock for the schedule. A
 * sound's handle is its place in the record plus one, so the other sound calls find their entry by
 * index, and entries are never removed.
 */
#include "backend/HeadlessBackend.h"

#include <algorithm>

FHeadlessBackend::FHeadlessBackend(float InFixedStep, FIntPoint InViewportSize)
    : FixedStep(InFixedStep), ViewportSize(InViewportSize)
{
    // Room for the recordings of a long game, so that a frame with a sound or rumble in it allocates
    // nothing.
    Sounds.reserve(RecordingsReserved);
    Rumbles.reserve(RecordingsReserved);
}

void FHeadlessBackend::ScheduleEvents(std::vector<FScriptedEvent> Events)
{
    Scheduled.insert(Scheduled.end(), std::make_move_iterator(Events.begin()),
                     std::make_move_iterator(Events.end()));
}

void FHeadlessBackend::PlayRumble(float LowFrequency, float HighFrequency, float DurationSeconds)
{
    Rumbles.push_back({LowFrequency, HighFrequency, DurationSeconds});
}

void FHeadlessBackend::PollEvents(std::vector<FPlatformEvent>& Events)
{
    // Only the front is looked at, so an event behind one of a later frame waits for it. An event
    // whose frame has already passed goes out at the next poll.
    while (!Scheduled.empty() && Scheduled.front().Frame <= PollFrame)
    {
        Events.push_back(std::move(Scheduled.front().Event));
        Scheduled.pop_front();
    }
    ++PollFrame;
    Events.insert(Events.end(), Queued.begin(), Queued.end());
    Queued.clear();
}

FSoundHandle FHeadlessBackend::PlaySound(const std::filesystem::path& File, float Volume, bool bLooping)
{
    // Counted before the push: the first sound gets 1, which leaves 0 to mean none.
    const auto Handle = static_cast<FSoundHandle>(Sounds.size() + 1);
    Sounds.push_back({Handle, KeepFile(File), Volume, bLooping, false, false});
    return Handle;
}

const std::filesystem::path& FHeadlessBackend::KeepFile(const std::filesystem::path& File)
{
    // A game plays a few files over and over; each is kept once.
    const auto Kept =
        std::find_if(Files.rbegin(), Files.rend(),
                     [&File](const std::filesystem::path& Known) { return Known.native() == File.native(); });
    // Native text is compared, so two spellings of one path are kept as two files.
    return Kept != Files.rend() ? *Kept : Files.emplace_back(File);
}

FRecordedSound* FHeadlessBackend::FindSound(FSoundHandle Sound)
{
    // Testing for 0 first keeps Sound - 1 from wrapping around.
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
    // An unknown handle counts as finished, so a caller waiting for it does not wait forever.
    return Sound < 1 || Sound > Sounds.size() || Sounds[Sound - 1].bFinished;
}

#pragma once

#include "backend/PlatformBackend.h"
#include "backend/ScriptedInput.h"

#include <deque>
#include <vector>

// One sound the headless backend was asked to play, as it stands now.
struct FRecordedSound
{
    FSoundHandle Handle = 0;
    // Kept once by the backend for every play of it, so that recording a sound allocates nothing.
    const std::filesystem::path& File;
    float Volume = 1.f;
    bool bLooping = false;
    bool bPaused = false;
    // Stopped by the engine, or finished by a test.
    bool bFinished = false;
};

// No window: a fixed time step chosen by the caller and a fixed viewport. Tests and `pellmar --headless`
// run on it; with a binary-exact step (1/64 s) every run of a scenario is the same. Events are scripted.
// Frames are not drawn: the engine keeps the last one (FEngine::GetLastFrame), to be inspected or drawn
// offscreen. Sounds are recorded, not heard: one plays until it is stopped or a test finishes it.
class FHeadlessBackend : public IPlatformBackend
{
public:
    static constexpr FIntPoint DefaultViewportSize{1920, 1080};

    explicit FHeadlessBackend(float FixedStep = 1.f / 60.f, FIntPoint ViewportSize = DefaultViewportSize);

    float BeginFrame() override { return FixedStep; }
    void PollEvents(std::vector<FPlatformEvent>& Events) override;
    FIntPoint GetViewportSize() const override { return ViewportSize; }
    // As a player resizing the window: the engine sees the new size at its next frame.
    void SetViewportSize(FIntPoint Size) { ViewportSize = Size; }
    void DrawFrame(const FFrameDescription&) override {}
    void PlayRumble(float LowFrequency, float HighFrequency, float DurationSeconds) override;

    // Events to deliver at the polls of later frames (the first poll is frame 0), in frame order.
    void ScheduleEvents(std::vector<FScriptedEvent> Events);

    FSoundHandle PlaySound(const std::filesystem::path& File, float Volume, bool bLooping) override;
    void StopSound(FSoundHandle Sound) override;
    void SetSoundPaused(FSoundHandle Sound, bool bPaused) override;
    bool IsSoundFinished(FSoundHandle Sound) const override;

    // Delivered with the next poll, as a real platform would deliver it.
    void QueueEvent(const FPlatformEvent& Event) { Queued.push_back(Event); }
    // Lets a test end the loop as a closed window would.
    void RequestQuit() { QueueEvent(FPlatformEvent{}); }
    // Every sound played so far, in the order they started.
    const std::vector<FRecordedSound>& GetSounds() const { return Sounds; }
    // Ends a sound as if it had played to its end.
    void FinishSound(FSoundHandle Sound);

    struct FRumble
    {
        float LowFrequency;
        float HighFrequency;
        float DurationSeconds;
    };
    const std::vector<FRumble>& GetRumbles() const { return Rumbles; }

private:
    static constexpr size_t RecordingsReserved = 4096;

    float FixedStep;
    FIntPoint ViewportSize;
    std::deque<FPlatformEvent> Queued;
    std::deque<FScriptedEvent> Scheduled;
    int32 PollFrame = 0;
    std::vector<FRumble> Rumbles;
    std::vector<FRecordedSound> Sounds;
    // Every file played so far, once each; a deque keeps them where the recordings point.
    std::deque<std::filesystem::path> Files;

    FRecordedSound* FindSound(FSoundHandle Sound);
    const std::filesystem::path& KeepFile(const std::filesystem::path& File);
};
